/*
 * Hosts the work windows as tabs of an MDI area and answers questions about what is open.
 * AdicionarAba numbers, wraps and shows a window, then calls the AoAdicionarAba hook for derived
 * windows. Abas is the base of the other queries: ClassesAbas turns its windows into class names,
 * and QuantidadeAbasTrabalho counts the work tabs among those. JanelaPrincipal lets code without a
 * pointer find the host.
 */
#include "framework/shell/ui/frm_principal_abas.h"

#include "framework/startup/core/inicializacao_programa.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>

namespace framework {

TfrmPrincipalAbas::TfrmPrincipalAbas(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(kTituloAplicacao);
    // Closing the main window hides it without deleting it, so whoever created it keeps the
    // ownership.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1024, 700);
    mdiAbas = new QMdiArea(this);
    mdiAbas->setObjectName(QStringLiteral("mdiAbas"));
    mdiAbas->setViewMode(QMdiArea::TabbedView);
    mdiAbas->setTabsClosable(true);
    mdiAbas->setTabsMovable(true);
    mdiAbas->setDocumentMode(true);
    mdiAbas->setBackground(QColor(0xF7, 0xFA, 0xFD));
    setCentralWidget(mdiAbas);
}

TfrmPrincipalAbas::~TfrmPrincipalAbas() = default;

QList<QWidget*> TfrmPrincipalAbas::Abas() const {
    QList<QWidget*> abas;
    // Creation order does not shift when another tab is activated, unlike the stacking or
    // activation orders.
    for (QMdiSubWindow* s : mdiAbas->subWindowList(QMdiArea::CreationOrder)) {
        // A closed tab is hidden until its deletion runs; it no longer counts.
        if (s->widget() && !s->isHidden()) {
            abas.append(s->widget());
        }
    }
    return abas;
}

QString TfrmPrincipalAbas::NomeClasse(const QObject* janela) {
    if (!janela) {
        return {};
    }
    // The meta-object knows a class by its own name only if it declares Q_OBJECT; otherwise the
    // name of the nearest base that does is returned.
    const QString nome = QString::fromLatin1(janela->metaObject()->className());
    const qsizetype p = nome.lastIndexOf(QLatin1String("::"));
    // "framework::TfrmClientes" has its last "::" at 9, so the text from 11 on, "TfrmClientes",
    // remains.
    return p < 0 ? nome : nome.mid(p + 2);
}

QStringList TfrmPrincipalAbas::ClassesAbas() const {
    QStringList nomes;
    for (QWidget* w : Abas()) {
        nomes.append(NomeClasse(w));
    }
    return nomes;
}

int TfrmPrincipalAbas::QuantidadeAbasTrabalho() const {
    return ContarAbasTrabalho(ClassesAbas());
}

QMdiSubWindow* TfrmPrincipalAbas::AdicionarAba(QWidget* janela) {
    // The bare caption is read before the title changes, since the numbers are counted per
    // caption: a second "Clientes" becomes "Clientes · 2".
    const QString legenda = janela->windowTitle();
    janela->setWindowTitle(TNumeracaoAbas::Legenda(legenda, FNumeracao.Numerar(legenda)));
    QMdiSubWindow* aba = mdiAbas->addSubWindow(janela);
    aba->setAttribute(Qt::WA_DeleteOnClose);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    aba->showMaximized();
    mdiAbas->setActiveSubWindow(aba);
    // The hook comes last, so an override finds the window already numbered, added and active.
    AoAdicionarAba(aba, janela);
    return aba;
}

void TfrmPrincipalAbas::AoAdicionarAba(QMdiSubWindow* /*aba*/, QWidget* /*janela*/) {}

void TfrmPrincipalAbas::ExibirSessao(const QString& usuario, const QString& banco) {
    // Both values go into one arg call, so a "%2" inside the user name is not taken for the
    // placeholder of the database.
    statusBar()->showMessage(
        QString::fromUtf8("Usuário: %1   ·   Banco de dados: %2").arg(usuario, banco));
}

// Matches by pointer; a window that is in no tab changes nothing.
void TfrmPrincipalAbas::AtivarAba(QWidget* janela) {
    for (QMdiSubWindow* s : mdiAbas->subWindowList()) {
        if (s->widget() == janela) {
            mdiAbas->setActiveSubWindow(s);
            s->showMaximized();
            return;
        }
    }
}

TfrmPrincipalAbas* JanelaPrincipal() {
    // The search runs anew on each call, so no stored pointer can outlive the window. Hidden
    // top-level windows are in this list too.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<TfrmPrincipalAbas*>(w)) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace framework
