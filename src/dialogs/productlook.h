#pragma once
#include <QPixmap>

class TLabel;

// The pictures and the home-page link shared by the start screen and the about box.
namespace productlook {
QPixmap banner(int width, int height);
QPixmap picture(int width, int height);
// "Tuvaro light kotisivu" in the link colours, with the hand cursor.
TLabel* homePageLink(QWidget* parent);
void setLinkHover(TLabel* link, bool hover);
}  // namespace productlook
