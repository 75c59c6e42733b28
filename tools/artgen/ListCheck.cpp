/*
 * Compares two sets of names, those the jobs draw and those in assets::kPictures, and writes a
 * line to err for each difference. Repeats are caught while the drawn set is being filled, and no
 * mismatch ends the check early, so one run reports them all.
 */
#include "ListCheck.h"

#include <set>
#include <string>

#include "assets/PictureNames.h"

namespace artgen {

namespace {

// The picture's name as the list spells it: its file name without ".png".
std::string nameOf(const std::string& file) {
    const std::string png = ".png";
    // The strict size test leaves a file called just ".png" whole instead of cutting it to
    // nothing; "Icone.png" gives "Icone".
    const bool isPng = file.size() > png.size() && file.ends_with(png);
    return isPng ? file.substr(0, file.size() - png.size()) : file;
}

}  // namespace

bool jobsMatchList(const std::vector<Job>& jobs, std::ostream& err) {
    bool ok = true;
    std::set<std::string> drawn;
    for (const Job& job : jobs) {
        if (drawn.insert(nameOf(job.file)).second) continue;
        err << "artgen: " << job.file << " is drawn by two jobs\n";
        ok = false;
    }
    const std::set<std::string> listed(assets::kPictures.begin(), assets::kPictures.end());
    for (const std::string& name : listed) {
        if (drawn.count(name)) continue;
        err << "artgen: " << name
            << " is listed in data/assets/pictures.txt but nothing draws it\n";
        ok = false;
    }
    for (const std::string& name : drawn) {
        if (listed.count(name)) continue;
        err << "artgen: " << name << " is drawn but not listed in data/assets/pictures.txt\n";
        ok = false;
    }
    return ok;
}

}  // namespace artgen
