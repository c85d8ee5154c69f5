#pragma once

#include "framework/startpage/ui/frm_abertura.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QTreeWidget;

namespace framework {

// One shortcut of the start page: the nav item's caption and its name ("navi_btnCadCliente").
using TAtalhoAbertura = QPair<QString, QString>;

// The start page in use: a banner with the greeting and the company, up to 12 shortcut cards
// of the menus this user runs most, and the installation data. The main window fills it and
// answers OnAtalho; the page closes only while PermitirFechamento(true) holds.
class TFrmAbertura_new : public TFrmAbertura {
    Q_OBJECT
public:
    explicit TFrmAbertura_new(QWidget* parent = nullptr);
    ~TFrmAbertura_new() override;

    // Called when a shortcut was chosen; ItemSelecionado() names its nav item.
    std::function<void()> OnAtalho;

    // Refills lstAtalhos (at most 12 lines, in order), the cards and the help label.
    void DefinirAtalhos(const QList<TAtalhoAbertura>& atalhos);
    // The small image of the shortcut at the line index (nothing for a missing line).
    void DefinirIconeAtalho(int linha, const QIcon& icone);
    // The nav item of the selected shortcut line; empty when none is selected.
    QString ItemSelecionado() const;
    int QuantidadeAtalhos() const;

    // The banner and the values of the information lists; the document is shown formatted
    // (FormatarDocumentoEmpresa).
    void DefinirIdentificacao(const QString& razaoSocial, const QString& fantasia,
                              const QString& documento, const QString& apelido);
    // The lines "Nome : valor" of memInformacoes, then AtualizarInformacoes.
    void DefinirInformacoesSistema(const QStringList& linhas);

    void PermitirFechamento(bool permitir);
    bool FechamentoPermitido() const { return FPermitirFechamento; }

    void OrganizarAtalhos();
    void AtualizarBotoesAtalhos();
    void AtualizarInformacoes();
    void lstAtalhosClick();
    void btnAtalhoClick(int tag);
    // Lays the page out for the scroll box's size (every size at 96 DPI, scaled).
    void scrPaginaResize();
    // The answer to a close request.
    bool FormCloseQuery() const { return FPermitirFechamento; }

    // The window's scale against 96 DPI.
    double Escala() const;

    QScrollArea* scrPagina = nullptr;
    QWidget* pnlPagina = nullptr;
    // Banner.
    QFrame* pnlBanner = nullptr;
    QLabel* lblInformacoes = nullptr;
    QLabel* lblEmpresa = nullptr;
    QFrame* shpDestaque = nullptr;
    QLabel* imgFundoBanner = nullptr;
    // Shortcuts.
    QFrame* pnlAtalhos = nullptr;
    QLabel* lblAtalhos = nullptr;
    QLabel* lblAtalhosAjuda = nullptr;
    QWidget* grdAtalhos = nullptr;
    QGridLayout* grdAtalhosLayout = nullptr;
    QFrame* pnlCartao[12] = {};
    QToolButton* btnAtalho[12] = {};
    QListWidget* lstAtalhos = nullptr;
    // Installation data.
    QFrame* pnlInformacoes = nullptr;
    QLabel* lblTituloInformacoes = nullptr;
    QLabel* lblAjudaInformacoes = nullptr;
    QLabel* lblFantasia = nullptr;
    QLabel* lblCNPJ = nullptr;
    QLabel* lblUsuario = nullptr;
    QFrame* pnlAjuda = nullptr;
    QPushButton* btnSuporte = nullptr;
    QWidget* grdInformacoes = nullptr;
    QTreeWidget* lstInformacoes = nullptr;
    QTreeWidget* lstInformacoes2 = nullptr;
    QPlainTextEdit* memInformacoes = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Dispor();

    bool FPermitirFechamento = false;
    bool FDispondo = false;
};

// The one start page while it exists (cleared when it is destroyed); null otherwise.
TFrmAbertura_new* PaginaAberturaAtual();

}  // namespace framework
