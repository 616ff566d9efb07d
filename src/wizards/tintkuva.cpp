#include "wizards/tintkuva.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "editor/tmainform.h"
#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/widgets/icons.h"

Tintkuva* intkuva = nullptr;

namespace {

// Stands in the list from the moment the area is added until completeRectangle() or
// completeCircle() replaces the whole text.
const QString kRectPlaceholder = QStringLiteral("<area shape=\"rect\" coords=\"x1,y1,x2,y2\" href=\"?\" alt=\"?\">");
const QString kCirclePlaceholder = QStringLiteral("<area shape=\"circle\" coords=\"x1,y1,x2,y2\" href=\"?\" alt=\"?\">");

QToolButton* tool(QWidget* parent, const char* name, const QString& text, const QString& hint, const char* glyph) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    setGlyph(b, QLatin1String(glyph));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

QLabel* readout(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QString areaLine(const QString& shape, const QString& coords, const QString& link, const QString& alt) {
    // All four texts go into one arg() call, so a "%1" typed into the link or alternative text is
    // left as it is.
    return QStringLiteral("<area shape=\"%1\" coords=\"%2\" href=\"%3\" alt=\"%4\">").arg(shape, coords, link, alt);
}

}  // namespace

Tintkuva::Tintkuva(QWidget* parent) : TForm(QStringLiteral("intkuva"), QStringLiteral("Kuvakartoitin"), parent) {
    setWindowFlags(Qt::Window);
    resize(896, 649);
    setMinimumSize(700, 600);
    OpenPictureDialog1.kind = PromptKind::OpenPicture;
    OpenPictureDialog1.filters = {{"Kaikki (*.jpg;*.jpeg;*.bmp)", "*.jpg;*.jpeg;*.bmp"},
                                  {"JPEG-kuvatiedosto (*.jpg)", "*.jpg"},
                                  {"JPEG-kuvatiedosto (*.jpeg)", "*.jpeg"},
                                  {"Bittikartat (*.bmp)", "*.bmp"}};
    ColorDialog1.Color = 0x00FFFF;  // yellow
    Memo1 = new TStringMemo(this);
    Memo2 = new TStringMemo(this);
    auto* v = new QVBoxLayout(this);
    v->addWidget(buildTopStrip());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildTools());
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(buildPictureArea());
    CheckListBox1 = new QListWidget(split);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setToolTip(QStringLiteral("Valitse lisättävät alueet"));
    split->addWidget(CheckListBox1);
    split->setStretchFactor(0, 4);
    middle->addWidget(split, 1);
    v->addLayout(middle, 1);
    v->addWidget(buildBottomStrip());
    connectHandlers();
}

QWidget* Tintkuva::buildTopStrip() {
    auto* strip = new QWidget(this);
    auto* h = new QHBoxLayout(strip);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Kartan nimi:")));
    Edit1 = new TEdit(strip);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    h->addWidget(Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Kehykset päällä"), strip);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    h->addWidget(CheckBox1);
    h->addWidget(new QLabel(QStringLiteral("Tiedoston nimi:")));
    Label11 = readout(strip, "Label11", QString());
    h->addWidget(Label11, 1);
    return strip;
}

QWidget* Tintkuva::buildTools() {
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QGroupBox(QStringLiteral("Valinnat"), column);
    auto* g = new QVBoxLayout(choices);
    SpeedButton1 = tool(choices, "SpeedButton1", "Kuva", "Valitse kuva", "insert-image");
    SpeedButton2 = tool(choices, "SpeedButton2", "Siirrä", "Siirrä aluetta", "transform-move");
    SpeedButton3 = tool(choices, "SpeedButton3", "Neliö", "Piirrä neliö", "draw-rectangle");
    SpeedButton4 = tool(choices, "SpeedButton4", "Ympyrä", "Piirrä ympyrä", "draw-circle");
    SpeedButton5 = tool(choices, "SpeedButton5", "Polygoni", "Piirrä polygoni", "draw-polygon");
    SpeedButton9 = tool(choices, "SpeedButton9", "Tyhjennä", "Tyhjennä kuvakartoitin", "edit-clear");
    SpeedButton8 = tool(choices, "SpeedButton8", "Väri", "Valitse kuvioiden viivan väri", "format-stroke-color");
    SpeedButton6 = tool(choices, "SpeedButton6", "+", "Lisää määritelty alue", "list-add");
    SpeedButton7 = tool(choices, "SpeedButton7", "-", "Lisää määritelty alue", "list-remove");
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) {
        b->setCheckable(true);
        group->addButton(b);
    }
    SpeedButton2->setChecked(true);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton9,
                           SpeedButton8, SpeedButton6, SpeedButton7})
        g->addWidget(b);
    SpeedButton7->hide();  // the two add faces share one spot
    v->addWidget(choices);
    auto* coords = new QGroupBox(QStringLiteral("Koordinaatit"), column);
    auto* c = new QVBoxLayout(coords);
    Label2 = readout(coords, "Label2", "Osoitin:");
    Label4 = readout(coords, "Label4", "X:0");
    Label9 = readout(coords, "Label9", "Y:0");
    Label10 = readout(coords, "Label10", "Alue:");
    Label5 = readout(coords, "Label5", "X1:0");
    Label6 = readout(coords, "Label6", "Y1:0");
    Label7 = readout(coords, "Label7", "X2:0");
    Label8 = readout(coords, "Label8", "Y2:0");
    for (QLabel* l : {Label2, Label4, Label9, Label10, Label5, Label6, Label7, Label8}) c->addWidget(l);
    v->addWidget(coords);
    v->addStretch();
    return column;
}

QWidget* Tintkuva::buildPictureArea() {
    auto* frame = new QWidget(this);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    auto* l = new QVBoxLayout(frame);
    l->setContentsMargins(2, 2, 2, 2);
    ScrollBox1 = new QWidget(frame);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setMouseTracking(true);
    ScrollBox1->installEventFilter(this);
    l->addWidget(ScrollBox1);
    // Picture, overlay and band are siblings in the same box, so the band's geometry and the
    // overlay's mouse positions share one coordinate system as long as the overlay sits at 0,0.
    Image2 = new QLabel(ScrollBox1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new TMapOverlay(ScrollBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Shape1 = new TMapBand(ScrollBox1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->hide();
    // The picture and overlay stay hidden until SpeedButton1Click() shows them; a hidden overlay
    // gets no mouse events, so nothing can be drawn before.
    Image2->hide();
    Image1->hide();
    return frame;
}

QWidget* Tintkuva::buildBottomStrip() {
    EnhPanel1 = new TEnhPanel(this);
    EnhPanel1->setGradient(QColor(0, 0, 128), QColor(192, 192, 192));
    EnhPanel1->setObjectName(QStringLiteral("EnhPanel1"));
    auto* h = new QHBoxLayout(EnhPanel1);
    h->addStretch();
    Button2 = new QPushButton(QStringLiteral("&Sulje"), EnhPanel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("&Rakenna kuva"), EnhPanel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    h->addWidget(Button2);
    h->addWidget(Button1);
    return EnhPanel1;
}

void Tintkuva::connectHandlers() {
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tintkuva::SpeedButton1Click);
    for (QToolButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        connectGuarded(b, &QToolButton::clicked, this, &Tintkuva::ToolClick);
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, &Tintkuva::SpeedButton8Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, &Tintkuva::SpeedButton9Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tintkuva::SpeedButton6Click);
    connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tintkuva::SpeedButton6Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &Tintkuva::Button1Click);
    connectGuarded(Edit1, &QLineEdit::returnPressed, this, &Tintkuva::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &Tintkuva::Button2Click);
    connectGuarded(CheckBox1, &QCheckBox::clicked, this, &Tintkuva::CheckBox1Click);
    connectGuarded(Image1, &TMapOverlay::MouseDown, this, &Tintkuva::Image1MouseDown);
    connectGuarded(Image1, &TMapOverlay::MouseMove, this, &Tintkuva::Image1MouseMove);
    connectGuarded(Image1, &TMapOverlay::MouseUp, this, &Tintkuva::Image1MouseUp);
}

// The picture and the overlay fill the picture area.
void Tintkuva::fitPictureArea() {
    const QRect r(QPoint(0, 0), ScrollBox1->size());
    Image2->setGeometry(r);
    Image1->setGeometry(r);
}

void Tintkuva::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    fitPictureArea();
}

void Tintkuva::showEvent(QShowEvent* e) {
    // Showing the form marks the map as clean, so SpeedButton9Click() asks nothing until an area
    // is added.
    MapClean = true;
    TForm::showEvent(e);
    fitPictureArea();
}

bool Tintkuva::eventFilter(QObject* o, QEvent* e) {
    // The overlay covers the box and takes its own mouse events, so these moves arrive while it is
    // hidden. The readout then gives the size of the area instead of a pointer position.
    if (o == ScrollBox1 && e->type() == QEvent::MouseMove) {
        Label2->setText(QStringLiteral("Koko:"));
        setReadout(Label4, QStringLiteral("X:"), Image1->width());
        setReadout(Label9, QStringLiteral("Y:"), Image1->height());
    }
    if (o == ScrollBox1 && e->type() == QEvent::Resize) fitPictureArea();
    return TForm::eventFilter(o, e);
}

void Tintkuva::setReadout(QLabel* l, const QString& prefix, int value) { l->setText(prefix + QString::number(value)); }

// Swaps the two buttons so that one of them shows at a time. Both run SpeedButton6Click(), which
// goes by the selected item's tick and not by the face.
void Tintkuva::showPlusFace(bool plus) {
    SpeedButton6->setVisible(plus);
    SpeedButton7->setVisible(!plus);
}

void Tintkuva::SpeedButton1Click() {
    if (prompts().ask(OpenPictureDialog1) == Answer::Ok) {
        QImageReader reader(OpenPictureDialog1.fileName);
        const QImage picture = reader.read();
        // Thrown before the picture, the list or the memos are touched, so a file that can't be
        // read leaves them as they were.
        if (picture.isNull())
            throw EError(QStringLiteral("Cannot load picture \"%1\". %2").arg(OpenPictureDialog1.fileName, reader.errorString()));
        Image2->setPixmap(QPixmap::fromImage(picture));
        // Also puts the pen back at 0,0, which Image1MouseUp() takes as the sign that no polygon
        // is begun.
        Image1->reset();
    }
    Label11->setText(OpenPictureDialog1.fileName);
    CheckListBox1->clear();
    Memo1->clear();
    Memo2->clear();
    Image2->show();
    Image1->show();
    // The order of the two calls puts the band on top, the overlay under it and the picture
    // lowest.
    Image1->raise();
    Shape1->raise();
}

void Tintkuva::ToolClick() {
    if (SpeedButton2->isChecked()) Image1->setCursor(Qt::ArrowCursor);
    else Image1->setCursor(Qt::CrossCursor);
    // The polygon tool works without the band. A band left showing would make Image1MouseUp()
    // check the rectangle or circle tool again.
    if (SpeedButton5->isChecked()) Shape1->hide();
}

void Tintkuva::SpeedButton8Click() { ColorDialog1.Execute(); }

void Tintkuva::CheckBox1Click() {
    CheckBox1->setText(CheckBox1->isChecked() ? QStringLiteral("Kehykset päällä") : QStringLiteral("Kehykset pois"));
}

void Tintkuva::Button2Click() { close(); }

void Tintkuva::Image1MouseMove(Qt::MouseButtons buttons, int x, int y) {
    Label2->setText(QStringLiteral("Osoitin:"));
    setReadout(Label4, QStringLiteral("X:"), x);
    setReadout(Label9, QStringLiteral("Y:"), y);
    // A hovering mouse only updates the readout; the band changes during a drag.
    if (!(buttons & (Qt::LeftButton | Qt::RightButton))) return;
    if (SpeedButton2->isChecked()) {
        Shape1->move(x - Shape1->width(), y - Shape1->height());
        return;
    }
    if (!SpeedButton3->isChecked() && !SpeedButton4->isChecked()) return;
    QRect r = Shape1->geometry();
    // A drag left of or above the anchor moves the corner instead of giving a negative size: with
    // the anchor at 100, x = 130 gives width 30, and x = 60 gives left 60 and width 40.
    if (x > AnchorX) r.setWidth(x - AnchorX);
    else r = QRect(x, r.top(), AnchorX - x, r.height());
    if (y > AnchorY) r.setHeight(y - AnchorY);
    else r = QRect(r.left(), y, r.width(), AnchorY - y);
    if (SpeedButton4->isChecked()) {
        // Makes the band square on its longer side, so 30 by 50 becomes 50 by 50. completeCircle()
        // takes the radius from the height alone and counts on this.
        const int side = qMax(r.width(), r.height());
        r.setSize(QSize(side, side));
    }
    Shape1->setGeometry(r);
}

void Tintkuva::Image1MouseDown(Qt::MouseButton, int x, int y) {
    if (!SpeedButton3->isChecked() && !SpeedButton4->isChecked()) return;
    Shape1->setShape(SpeedButton3->isChecked() ? TMapBand::Shape::Rectangle : TMapBand::Shape::Circle);
    Shape1->setPenColor(convert::toQColor(ColorDialog1.Color));
    Shape1->setGeometry(x, y, 0, 0);
    Shape1->show();
    Shape1->raise();
    AnchorX = x;
    AnchorY = y;
    setReadout(Label5, QStringLiteral("X1:"), x);
    setReadout(Label6, QStringLiteral("Y1:"), y);
    showPlusFace(true);
}

void Tintkuva::Image1MouseUp(Qt::MouseButton, int x, int y) {
    setReadout(Label7, QStringLiteral("X2:"), x);
    setReadout(Label8, QStringLiteral("Y2:"), y);
    Image1->setCursor(Qt::CrossCursor);
    // Lets SpeedButton6Click() add an area for this band; completing an area sets it again.
    AreaTaken = false;
    // After a move the tool goes back to the one that drew the band, so that the add button
    // completes it in the right shape.
    if (Shape1->shape() == TMapBand::Shape::Rectangle) SpeedButton3->setChecked(true);
    else SpeedButton4->setChecked(true);
    // Must follow the lines above: they have just unchecked the polygon tool through the exclusive
    // group, and with no band showing this checks it again. A release with another tool and no
    // band is thus taken as a polygon corner too.
    if (!bandVisible()) SpeedButton5->setChecked(true);
    if (!SpeedButton5->isChecked()) return;
    Image1->setPenColor(convert::toQColor(ColorDialog1.Color));
    // The first corner only moves the pen; each later one draws a side from the last. NewPolygon
    // is set by the add button, so the next polygon isn't joined to the one before.
    if (Image1->penPos() == QPoint(0, 0) || NewPolygon) {
        showPlusFace(true);
        Image1->moveTo(QPoint(x, y));
        NewPolygon = false;
    } else {
        Image1->lineTo(QPoint(x, y));
    }
    Memo1->setLines(Memo1->lines() << QString::number(x));
    Memo2->setLines(Memo2->lines() << QString::number(y));
}

QListWidgetItem* Tintkuva::appendArea(const QString& text) {
    auto* item = new QListWidgetItem(text, CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // Becomes the current item, since SpeedButton6Click() ticks the current item and the complete
    // methods write their text into it.
    CheckListBox1->setCurrentItem(item);
    return item;
}

void Tintkuva::askAnswers() {
    Prompt link;
    link.kind = PromptKind::Input;
    link.caption = QStringLiteral("Linkki");
    link.text = QStringLiteral("Linkin osoite:");
    // The last answer is offered as the start value and is kept if the prompt is cancelled, so the
    // area is added in either case.
    link.value = LinkAnswer;
    if (prompts().ask(link) == Answer::Ok) LinkAnswer = link.value;
    Prompt alt;
    alt.kind = PromptKind::Input;
    alt.caption = QStringLiteral("Alt");
    alt.text = QStringLiteral("Vaihtoehtoinen teksti:");
    alt.value = AltAnswer;
    if (prompts().ask(alt) == Answer::Ok) AltAnswer = alt.value;
}

void Tintkuva::addPolygon() {
    const QStringList xs = Memo1->lines();
    const QStringList ys = Memo2->lines();
    // A missing first point fails as the platform's conversion does, and nothing is added.
    const QPoint first(convert::strToInt(xs.value(0)), convert::strToInt(ys.value(0)));
    const QPoint last(convert::strToInt(xs.last()), convert::strToInt(ys.last()));
    Image1->setPenColor(convert::toQColor(ColorDialog1.Color));
    // Closes the outline; the other sides were drawn corner by corner as the user clicked.
    Image1->line(first, last);
    QStringList coords;
    // Corners (10,20), (30,40) and (50,20) become "10,20,30,40,50,20".
    for (int i = 0; i < xs.size(); ++i) coords << xs[i] << ys.value(i);
    askAnswers();
    appendArea(areaLine(QStringLiteral("poly"), coords.join(QLatin1Char(',')), LinkAnswer, AltAnswer));
    MapClean = false;
    Memo1->clear();
    Memo2->clear();
}

// Turns the band into a lasting outline and a rect line. Needs a current item, which
// SpeedButton6Click() has checked for.
void Tintkuva::completeRectangle() {
    const QRect band = Shape1->geometry();
    // The far corner is held inside the overlay. A 300 by 100 band at 700,50 on an 800 by 600
    // overlay gives fx = min(1000, 800) = 800 and fy = 150, so the line reads "700,50,800,150".
    int fx = qMin(band.left() + band.width(), Image1->width());
    int fy = qMin(band.top() + band.height(), Image1->height());
    fx = qMax(fx, Image1->x());
    fy = qMax(fy, Image1->y());
    const int l = qMin(fx, band.left()), r = qMax(fx, band.left());
    const int t = qMin(fy, band.top()), b = qMax(fy, band.top());
    Shape1->hide();
    Image1->setPenColor(convert::toQColor(ColorDialog1.Color));
    Image1->drawRectangle(band.topLeft(), QPoint(fx, fy));
    // Set with the band hidden, so the next press of the button doesn't add this band again.
    AreaTaken = true;
    askAnswers();
    const QString coords = QStringLiteral("%1,%2,%3,%4").arg(l).arg(t).arg(r).arg(b);
    CheckListBox1->currentItem()->setText(areaLine(QStringLiteral("rect"), coords, LinkAnswer, AltAnswer));
    MapClean = false;
    showPlusFace(false);
}

void Tintkuva::completeCircle() {
    const QRect band = Shape1->geometry();
    Image1->setPenColor(convert::toQColor(ColorDialog1.Color));
    Image1->drawEllipse(band);
    Shape1->hide();
    AreaTaken = true;
    askAnswers();
    // Centre and radius in whole pixels: a 31 by 31 band at 40,60 gives "55,75,15".
    const QString coords = QStringLiteral("%1,%2,%3")
                               .arg(band.left() + band.width() / 2)
                               .arg(band.top() + band.height() / 2)
                               .arg(band.height() / 2);
    CheckListBox1->currentItem()->setText(areaLine(QStringLiteral("circle"), coords, LinkAnswer, AltAnswer));
    MapClean = false;
    showPlusFace(false);
}

// Adds, completes or unticks an area. A new band first gets a placeholder line, a polygon its
// finished line; that line is then the current item, still unticked, so the rest of the method
// ticks it and lets the rectangle or circle be completed. With an older, ticked item selected, the
// press takes the tick off and leaves the text.
void Tintkuva::SpeedButton6Click() {
    NewPolygon = true;
    if (!AreaTaken && bandVisible()) {
        if (SpeedButton3->isChecked()) appendArea(kRectPlaceholder);
        else if (SpeedButton4->isChecked()) appendArea(kCirclePlaceholder);
    }
    if (SpeedButton5->isChecked()) addPolygon();
    // Still empty here means that no band or polygon was there to add, so the user is offered the
    // choice of a picture.
    if (CheckListBox1->count() == 0) {
        if (messageBox(QStringLiteral("Valitse ensin kuva!"), QStringLiteral("Information"), MsgIcon::Information,
                       mbYes | mbNo) == Answer::Yes)
            SpeedButton1Click();
        return;
    }
    QListWidgetItem* selected = CheckListBox1->currentItem();
    if (!selected) return;
    // An unticked line stays in the list but is left out when Button1Click() writes the map.
    if (selected->checkState() == Qt::Checked) {
        selected->setCheckState(Qt::Unchecked);
        showPlusFace(true);
        return;
    }
    selected->setCheckState(Qt::Checked);
    if (SpeedButton3->isChecked()) completeRectangle();
    else if (SpeedButton4->isChecked()) completeCircle();
}

void Tintkuva::Button1Click() {
    MapClean = true;
    if (CheckListBox1->count() == 0 || OpenPictureDialog1.fileName.isEmpty()) return;
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        if (messageBox(QStringLiteral("Kirjoita kuvan nimi!"), QStringLiteral("Information"), MsgIcon::Information,
                       mbYes | mbNo) == Answer::Yes)
            Edit1->setFocus();
        return;
    }
    CheckListBox1->setCurrentRow(CheckListBox1->count() - 1);
    const QString crlf = QStringLiteral("\r\n");
    QString map = QStringLiteral("<map name=\"%1\">").arg(name) + crlf;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) map += CheckListBox1->item(i)->text() + crlf;
    const QString border = CheckBox1->isChecked() ? QString() : QStringLiteral(" border=0");
    map += QStringLiteral("<img src=\"%1\" usemap=\"#%2\"%3>").arg(Label11->text(), name, border) + crlf;
    MainForm->InsertDialogText(map);
    close();
}

void Tintkuva::SpeedButton9Click() {
    // Asks only when an area has been added since the map was last clean; any answer but Yes
    // leaves everything as it is.
    if (!MapClean && confirm(QStringLiteral("Haluatko poistaa interaktiivisen kuvan?"), mbYes | mbNo) != Answer::Yes)
        return;
    Image2->hide();
    Image1->hide();
    OpenPictureDialog1.fileName.clear();
    CheckListBox1->clear();
    Memo1->clear();
    Memo2->clear();
    Edit1->clear();
    Label11->clear();
    SpeedButton2->setChecked(true);
    MapClean = true;
    Image1->reset();
}
