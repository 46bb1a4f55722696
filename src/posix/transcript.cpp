// The transcript file: appended to at every prompt, never anything else written.
#include "posix/transcript.hpp"

namespace vellumore {

Transcript::Transcript(const std::string& path, RunFiles& files)
    : file_(path, "transcript", OutputFile::Opening::APPENDED, files)
{
}

Transcript::~Transcript() { close(); }

void Transcript::close()
{
    if (!file_.isOpen()) return;
    // In two writes, not one joined string: a destructor that allocates could end the game
    // in an abort when memory runs out.
    if (!lines_.unfinished().empty()) {
        file_.send(lines_.unfinished());
        file_.send("\n");
    }
    file_.close();
}

std::string Transcript::finish()
{
    close();
    return file_.finish();
}

void Transcript::record(const TextLog& log) { file_.send(lines_.take(log)); }

}  // namespace vellumore
