// The main window: the skin, the buttons, the board's 81 cells, the scores and
// the two option switches. It owns the game and shows it (sq::GameView).
//
// The handlers are split over files by subject:
//   main.cpp          window, start-up, closing, moving, help, exit, keys
//   main_layout.cpp   building the controls
//   main_view.cpp     the sq::GameView side (sounds, box pictures, scores)
//   main_options.cpp  hints and sounds, sq.ini
//   main_board.cpp    the board, new game, undo          (turn-flow work)
//   main_files.cpp    load, save, command line, file type (persistence work)
//   main_top10.cpp    the top-ten table                  (persistence work)
//   main_net.cpp      the socket handlers, the timer     (network work; NetSession)
//   main_marks.cpp    what is drawn over the board (BoardAids)
//   main_keyboard.cpp keyboard play on the board (the box cursor)
//   main_access.cpp   what screen readers get: names and roles
//   main_two_players.cpp  two players at this computer: the turn shown
//   main_coach.cpp    the coach's bulb, and what it sees of the game (Coach)
//   main_zoom.cpp     what the window does around a new zoom (WindowZoom)
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_view.h"
#include "persist/game_record.h"
#include "persist/top10_table.h"
#include "ui/dialogs/dialog_on_demand.h"
#include "ui/widgets/glint_image.h"
#include "ui/widgets/picture.h"
#include "ui/window/board_aids.h"
#include "ui/window/coach.h"
#include "ui/window/thinking_gate.h"
#include "ui/window/net_session.h"
#include "ui/window/two_player_row.h"
#include "ui/window/window_zoom.h"

class QFileDialog;
class QLabel;
class QKeyEvent;
class TForm2;
class TForm3;
class TForm4;
namespace sq {
class SoundOnDemand;
}  // namespace sq

class TForm1 : public QWidget, public sq::GameView {
  Q_OBJECT

 public:
  // Builds the window and its cells; the three dialogs (TForm2, TForm3,
  // TForm4), each owned by this window, are built at their first use.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The window's size and the scores' font in layout pixels (at 100 %).
  static constexpr QSize kLayoutSize{575, 456};
  static constexpr int kScoreFontPixels = 48;

  // --- program-wide state ---------------------------------------------------
  sq::Game game;
  sq::Byte HintsOn = 0;
  sq::Byte SoundOn = 0;
  // Answer of the last picture question or new-game dialog (1 = yes/OK);
  // TForm2 and TForm4 set it.
  sq::Byte ModalYes = 0;

  // --- controls, back to front ----------------------------------------------
  Picture* imgGore = nullptr;
  Picture* Image2 = nullptr;
  QLabel* Label3 = nullptr;
  Picture* imgMain = nullptr;
  TGlintImage* imgNew = nullptr;
  TGlintImage* imgHelp = nullptr;
  TGlintImage* imgTop10 = nullptr;
  TGlintImage* imgUndo = nullptr;
  TGlintImage* imgExit = nullptr;
  TGlintImage* imgLoad = nullptr;
  TGlintImage* imgSave = nullptr;
  QLabel* Label1 = nullptr;
  TGlintImage* imgClose = nullptr;
  TGlintImage* imgMinimize = nullptr;
  Picture* imgDole = nullptr;
  Picture* imgLevo = nullptr;
  Picture* imgDesno = nullptr;
  Picture* imgMyImage = nullptr;
  Picture* imgHisImage = nullptr;
  QLabel* lblMyScore = nullptr;
  QLabel* lblHisScore = nullptr;
  Picture* imgHint = nullptr;
  Picture* imgSound = nullptr;
  // Same index as Board: box (x, y) at x*9 + y. Null after closing.
  std::array<Picture*, sq::kCells> CellImages{};
  QTimer Timer1;  // 1000 ms, disabled at start; network play

  // Made at their first use.
  DialogOnDemand<TForm2> Form2{this};  // picture message dialog
  DialogOnDemand<TForm3> Form3{this};  // top-ten dialog
  DialogOnDemand<TForm4> Form4{this};  // new-game dialog

  // --- sq::GameView (main_view.cpp; GameOver in main_top10.cpp) -------------
  void PlayWAV(const std::string& path) override;
  void LoadBoxPicture(int index, const std::string& path) override;
  void SetScoreCaptions(const std::string& my, const std::string& his) override;
  std::string MyScoreCaption() const override;
  std::string HisScoreCaption() const override;
  void Announce(const std::string& picturePath) override;
  void GameOver() override;
  // An accepted local line of a network game: sends LastMove (main_board.cpp).
  void LocalLineAccepted() override;
  // The expert's search, on the gate's worker thread.
  void Think(const std::function<void()>& search) override { thinking_->Think(search); }
  // While the expert thinks the window paints, the player's input waits.
  const ThinkingGate& thinking() const { return *thinking_; }

  // Shows TForm2 with the picture images/<name>.jpg, as a question (no
  // button shown, yes at 122) or an announcement (yes alone at 155).
  void AskQuestion(const std::string& picturePath);

  // --- this window (main.cpp) ------------------------------------------------
  void FormCreate();    // builds the 81 cells
  void FormActivate();  // the start-up sequence; runs at the first showing only
  void FormClose();     // sound stopped, network closed, options written, cells freed
  // Drags the window; globalPos is where the button went down.
  void FormMouseDown(Qt::MouseButton button, QPointF globalPos);
  void imgExitClick();
  void imgMinimizeClick();
  void imgHelpClick();
  // The keyboard shortcuts; true when the key was one of them.
  bool FormKeyPress(QKeyEvent* event);
  bool StartupDone() const { return startupDone_; }

  // --- zoom (main_zoom.cpp) ----------------------------------------------------
  const WindowZoom& zoom() const { return *zoom_; }

  // --- options (main_options.cpp) --------------------------------------------
  void ReadINI();
  void WriteINI();
  // The player's own name as last typed in the new-game dialog, kept in
  // sq.ini ("MyName") for the dialog of the next start.
  const std::string& KeptPlayerName() const { return keptPlayerName_; }
  void KeepPlayerName(const std::string& name) { keptPlayerName_ = name; }
  void SrediHintovi();
  void imgHintClick();
  void imgSoundClick();

  // --- board, new game, undo (main_board.cpp) --------------------------------
  void imgMainMouseMove(Picture* sender);
  void imgMainMouseDown(Picture* sender, Qt::MouseButton button);
  void imgMainClick(Picture* sender);
  void imgNewClick();
  void NovaIgra();
  void imgUndoClick();

  // --- what is drawn over the board (main_marks.cpp) -------------------------
  BoardAids& boardAids() { return *boardAids_; }
  const BoardAids& boardAids() const { return *boardAids_; }
  void LineDrawn(int x, int y, int side, int who) override;
  // A new game, a load or an undo: the marks go.
  void ClearHighlight();

  // --- the coach (main_coach.cpp) -------------------------------------------
  Coach& coach() { return *coach_; }
  const Coach& coach() const { return *coach_; }
  // The bulb and key I: the best line for the player to move, marked.
  void imgIdeaClick();

  // --- two players at this computer (main_two_players.cpp) -------------------
  const TwoPlayerRow& twoPlayerRow() const { return *twoPlayerRow_; }
  void TurnPassed() override;
  void AnnounceWinner(int winner) override;
  // A new game: for two players, the first mover is announced and true is
  // returned; otherwise the mode is left and false returned.
  bool StartTwoPlayerGame();
  // Lights the mover's name, mark and score and dims the other's, in a game
  // of two players; the described score row otherwise.
  void ShowTurn();

  // --- game files and the file type (main_files.cpp) -------------------------
  // Every save and load goes through this record; a save leaves bytes 91..99
  // as the last load put them.
  sq::GameRecord GameBuffer{};
  // Set while a game file named on the command line is pending.
  sq::Byte FromCommandLine = 0;
  // The load and save dialogs, made at their first use.
  QFileDialog* OpenDialog1 = nullptr;
  QFileDialog* SaveDialog1 = nullptr;
  void imgLoadClick();
  void imgSaveClick();
  void AppStart();
  void RegisterGameFileType();  // the start-up's RegisterFileType call
  // Makes the record in GameBuffer the running game.
  void ApplyGameBuffer();

  // --- top ten (main_top10.cpp) ----------------------------------------------
  // Name of rank 1, score of rank 1, ..., as the file holds them.
  sq::Top10Table Top10{};
  void VcitajTop10();
  void CreateTop10();
  void imgTop10Click();

  // --- network transport (main_net.cpp) --------------------------------------
  // The connection follows the new-game dialog's choice.
  void StartNetworkTransport();
  void SendLastMove();
  void CloseNetwork();
  void Timer1Timer();
  void ClientSocketConnect();                     // connecting side: connected
  void ClientSocketError(const QString& reason);  // connecting side: it failed
  void ClientSocketRead();                        // connecting side: bytes arrived
  void ServerSocketClientConnect();               // waiting side: a peer joined
  void ServerSocketClientRead();                  // waiting side: bytes arrived
  void ServerSocketClientDisconnect();            // the peer's connection closed
  // Loads the network module at its first use; throws when it cannot.
  sq::net::Transport* NetworkLink();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string keptPlayerName_;
  // The scores, their marks and the board of a game in play, as a new game
  // and a load leave them (main_board.cpp).
  void ShowGameInPlay();
  void BuildLayout();  // main_layout.cpp
  void NameControls();          // main_access.cpp
  void DescribeSwitches();      // their state, after every change
  void NameScores();            // the scores with their numbers, after every change
  // The buttons' hover faces, which the first paint does not show: the
  // start-up sequence loads them (main_layout.cpp).
  void LoadHoverFaces();
  void ConnectHandlers();
  void CenterOnScreen();

  // The zoom, from sq.ini and the keys (main_zoom.cpp); made before the
  // controls are placed.
  WindowZoom* zoom_ = nullptr;
  void StartZoom();
  void QueueActivation();

  // With sounds on, makes the player ready once the events waiting now are
  // handled (main_view.cpp).
  void PrepareSoundSoon();
  std::unique_ptr<sq::SoundOnDemand> sound_;  // loads the sound module at the first sound
  bool activationQueued_ = false;
  bool startupDone_ = false;
  bool closed_ = false;
  bool reportedShown_ = false;
  // Moving the window ourselves where the platform refuses a system move.
  bool dragging_ = false;
  QPoint dragOffset_;

  // The marks, the coach's line and the box cursor over the board; made
  // with the cells (main_marks.cpp, main_keyboard.cpp).
  std::unique_ptr<BoardAids> boardAids_;
  // boardAids_->Show for the game as it stands.
  void ShowBoardAids();
  // The hint and the notes; made with the layout, its bulb among the
  // buttons (main_layout.cpp, main_coach.cpp).
  std::unique_ptr<Coach> coach_;
  Coach::Game CoachSees() const;
  // Arrows, Space and Enter on the board; true when the key was one of them.
  bool BoardKeyPress(QKeyEvent* event);

  // The names, the lit and dimmed scores and the announcements of two
  // players here (main_two_players.cpp).
  std::unique_ptr<TwoPlayerRow> twoPlayerRow_;

  // While the expert thinks: the player's clicks and keys wait, and a close
  // comes once the answer is drawn.
  ThinkingGate* thinking_ = new ThinkingGate(this);

  // Network play: the connection, the peer's messages and when they may
  // be applied (main_net.cpp).
  NetSession* net_ = nullptr;
  void StartNetSession();
};
