// The log's new lines for the page's reading view, in UTF-8 as the plain host writes them.
#include "web/reading_lines.hpp"

#include "pcscreen/pc_charset.hpp"

namespace vellumore {

ReadingUpdate ReadingLines::update(const TextLog& log)
{
    ReadingUpdate update;
    // More lines than the log keeps went by unseen: the page is told from the oldest kept.
    if (next_ < log.firstKept()) next_ = log.firstKept();
    const std::size_t current = log.endIndex() - 1;
    for (; next_ < current; ++next_) {
        appendPcText(update.finished, log.line(next_));
        update.finished += '\n';
    }
    appendPcText(update.current, log.line(current));
    update.changed = !update.finished.empty() || update.current != current_;
    current_ = update.current;
    return update;
}

}  // namespace vellumore
