/*
 * Keeps two sets of filter values for a list window: the confirmed ones held by FBusca and a
 * draft, FRascunho, which the panel's editors change. Opening the panel copies the confirmed
 * values into the draft; applying checks the draft, runs the configured queries and confirms it
 * last, so a refused value leaves the confirmed ones in force. Rows are then tested in memory when
 * local filtering is on. FAtualizandoFiltro is shared by the code that fills the editors and the
 * handlers that listen to them, so that a program change is not taken for user input.
 * ConfigurarBusca has to run first, because the search and panel handlers do nothing while FBusca
 * is null.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"

// The list window's search, its direct filters and its period.

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace framework {

void TfrmBasicaManutencao::ConfigurarBusca(const QString& Dica,
                                           const QVector<TCampoBusca>& Campos) {
    ConfigurarBusca(Dica, Campos, true, true, {});
}

// Can be called again to replace the fields: the search object, the draft and the direct filter
// widgets are all rebuilt from Campos. An empty Campos hides the search bar and the filter button.
void TfrmBasicaManutencao::ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos,
                                           bool FiltrarLocalmente, bool ExibirFiltros,
                                           TConsultaFiltrosManutencao Consultar) {
    // The row filter set by ReaplicarBusca reads FBusca, so it is taken off the list before that
    // object is replaced.
    if (FBusca)
        Lista.SetFilter({});
    FBusca = std::make_unique<TBuscaDataset>(Campos);
    FConsultarFiltros = std::move(Consultar);
    FFiltrarLocalmente = FiltrarLocalmente;
    FRascunho = FBusca->CopiarValores();
    edBusca->setPlaceholderText(Dica);
    cbCampoFiltro->clear();
    // Each item carries its field index as data, because skipped direct fields make combo
    // positions differ from field indexes. With fields 0, 1 and 2, where 1 is direct, positions 0
    // and 1 carry 0 and 2.
    for (int i = 0; i < Campos.size(); ++i)
        if (!Campos.at(i).FiltroDireto())
            cbCampoFiltro->addItem(Campos.at(i).Rotulo, i);
    MontarFiltrosDiretos();
    int iniciais = 0;
    for (const TCampoBusca& c : Campos)
        if (!c.ValorInicial.isEmpty())
            ++iniciais;
    AtualizarIndicadorFiltros(iniciais);
    pnBusca->setVisible(!Campos.isEmpty());
    btFiltros->setVisible(!Campos.isEmpty() && ExibirFiltros);
}

// Tests isHidden and not isVisible: a child of a closed panel is never visible, while isHidden
// tells only whether the editor itself was hidden. The combo is the fallback.
QWidget* TfrmBasicaManutencao::TFiltroDireto::Editor() const {
    return edValor && !edValor->isHidden() ? static_cast<QWidget*>(edValor)
                                           : static_cast<QWidget*>(cbValor);
}

QWidget* TfrmBasicaManutencao::EditorFiltroDireto(int Campo) const {
    for (const TFiltroDireto& f : FFiltrosDiretos)
        if (f.Indice == Campo)
            return f.Editor();
    return nullptr;
}

// Rebuilds one frame per direct field, each with both a text editor and a combo, of which one is
// shown. Pointers and references into FFiltrosDiretos obtained before this call are no longer
// valid after it.
void TfrmBasicaManutencao::MontarFiltrosDiretos() {
    // Deleting the frame also deletes its label and editors, removes it from the grid layout and
    // drops the connections made to those editors.
    for (TFiltroDireto& f : FFiltrosDiretos)
        delete f.Quadro;
    FFiltrosDiretos.clear();
    auto* grade = static_cast<QGridLayout*>(fluxoFiltrosDiretos->layout());
    int n = 0;
    for (int i = 0; i < FBusca->Count(); ++i) {
        const TCampoBusca campo = FBusca->Campo(i);
        if (!campo.FiltroDireto())
            continue;
        TFiltroDireto f;
        f.Indice = i;
        f.Quadro = new QWidget(fluxoFiltrosDiretos);
        f.Quadro->setFixedWidth(190);
        auto* v = new QVBoxLayout(f.Quadro);
        v->setContentsMargins(0, 0, 0, 0);
        f.lbFiltro = new QLabel(campo.Rotulo, f.Quadro);
        f.cbValor = new QComboBox(f.Quadro);
        f.edValor = new QLineEdit(f.Quadro);
        f.cbValor->setFixedWidth(184);
        f.edValor->setFixedWidth(184);
        v->addWidget(f.lbFiltro);
        v->addWidget(f.cbValor);
        v->addWidget(f.edValor);
        // Visibility is set before Editor() is called below, since Editor() chooses by it; the
        // label's buddy and the tooltip would otherwise go to the wrong widget.
        f.edValor->setVisible(campo.TextoDireto);
        f.cbValor->setVisible(!campo.TextoDireto);
        f.lbFiltro->setBuddy(f.Editor());
        f.Editor()->setToolTip(campo.Condicao());
        // Fills row by row in two columns: the third filter, with n = 2, goes to row 1, column 0.
        grade->addWidget(f.Quadro, n / 2, n % 2);
        ++n;
        FFiltrosDiretos.push_back(f);
    }
    // Hooked after the vector stops growing: the handlers find their filter by field index.
    for (TFiltroDireto& f : FFiltrosDiretos) {
        const int indice = f.Indice;
        // textEdited fires for typing but not for setText, so loading the draft into the editor
        // does not come back here. Edits reach only the draft, and only while the panel is open.
        connect(f.edValor, &QLineEdit::textEdited, this, [this, indice](const QString& texto) {
            if (FAtualizandoFiltro || pnFiltros->isHidden())
                return;
            FRascunho[indice] = texto;
        });
        // currentIndexChanged also fires when code fills or resets the combo, so the guard flag is
        // what keeps those changes from overwriting the draft and reloading dependent lists.
        connect(f.cbValor, &QComboBox::currentIndexChanged, this, [this, indice] {
            if (FAtualizandoFiltro || pnFiltros->isHidden())
                return;
            for (TFiltroDireto& g : FFiltrosDiretos)
                if (g.Indice == indice)
                    FiltroDiretoChange(g);
        });
    }
    // Two frames per row; at most four rows are visible, a scroll bar beyond. A row is as tall
    // as its caption and editor need, so that the editor shows its text whole.
    const int linhas = (n + 1) / 2;
    grade->setContentsMargins(0, 0, 0, 0);
    const int espaco = qMax(0, grade->verticalSpacing());
    int alturaQuadro = 48;
    for (const TFiltroDireto& f : FFiltrosDiretos)
        alturaQuadro = qMax(alturaQuadro, f.Quadro->sizeHint().height());
    // Height of a number of rows with the gaps between them: 3 rows of 48 with a spacing of 6 give
    // 48 * 3 + 6 * 2 = 156.
    const auto altura = [&](int quantas) {
        return alturaQuadro * quantas + espaco * qMax(0, quantas - 1);
    };
    fluxoFiltrosDiretos->setFixedSize(2 * 196 + 1, altura(qMax(1, linhas)));
    // Nine filters make five rows, so the visible area stays at four and is widened by the scroll
    // bar, which then does not cover the second column. Eight filters fit without it.
    const int barra = linhas > 4 ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    pnFiltrosDiretos->setFixedSize(2 * 196 + 1 + barra, altura(qMin(4, qMax(1, linhas))));
    pnFiltrosDiretos->setVisible(n > 0);
    lbCampo->setText(n > 0 ? QStringLiteral("Mais filtros") : QStringLiteral("Campo"));
    // The generic field and value editors are hidden only when direct filters exist and cover
    // every field, leaving nothing to choose in the combo.
    const bool outros = cbCampoFiltro->count() > 0;
    for (QWidget* w : {static_cast<QWidget*>(lbCampo), static_cast<QWidget*>(cbCampoFiltro),
                       static_cast<QWidget*>(lbValor), static_cast<QWidget*>(edValorFiltro),
                       static_cast<QWidget*>(lsFiltros)})
        w->setVisible(outros || n == 0);
}

// Field names are compared without regard to case. The pointer returned leads into FFiltrosDiretos
// and lasts until that vector is rebuilt; null means that no direct filter has this name.
TfrmBasicaManutencao::TFiltroDireto* TfrmBasicaManutencao::FiltroDiretoDoCampo(
    const QString& Nome) {
    for (TFiltroDireto& f : FFiltrosDiretos)
        if (FBusca->Campo(f.Indice).Nome.compare(Nome, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Brings one direct editor in line with the draft, reading its options again only when they were
// invalidated or the parent value changed. It may throw from the options callback, and callers
// handle that.
void TfrmBasicaManutencao::CarregarOpcoes(TFiltroDireto& Filtro) {
    const TCampoBusca campo = FBusca->Campo(Filtro.Indice);
    const QString pendente = FRascunho.value(Filtro.Indice);
    const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
    if (campo.TextoDireto) {
        Filtro.edValor->setText(pendente);
        return;
    }
    // The parent's value comes from the draft, not from its combo. An empty or non-numeric value
    // gives 0, which stands for no parent chosen.
    int pai = 0;
    if (!campo.Dependencia.isEmpty()) {
        if (TFiltroDireto* f = FiltroDiretoDoCampo(campo.Dependencia))
            pai = FRascunho.value(f->Indice).toInt();
    }
    if (!Filtro.OpcoesCarregadas || Filtro.DependenciaCarregada != pai) {
        // Read before the list is cleared, and only for a list of its own.
        QVector<QPair<int, QString>> buscadas;
        if (!campo.Situacao && campo.OpcoesFixas.isEmpty() && campo.Opcoes &&
            (campo.Dependencia.isEmpty() || pai > 0))
            buscadas = campo.Opcoes(pai);
        Filtro.cbValor->clear();
        Filtro.cbValor->addItem(QStringLiteral("Todos"), QString());
        if (campo.Situacao) {
            Filtro.cbValor->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
            Filtro.cbValor->addItem(QString::fromUtf8("Não"), QStringLiteral("N"));
        } else if (!campo.OpcoesFixas.isEmpty()) {
            for (const auto& o : campo.OpcoesFixas)
                Filtro.cbValor->addItem(o.second, o.first);
        } else {
            for (const auto& o : buscadas)
                Filtro.cbValor->addItem(o.second, QString::number(o.first));
        }
        Filtro.OpcoesCarregadas = true;
        Filtro.DependenciaCarregada = pai;
    }
    Filtro.cbValor->setEnabled(campo.Dependencia.isEmpty() || pai >= 1);
    int i = Filtro.cbValor->findData(pendente);
    // A value missing from a dependent list belonged to another parent, so it is cleared from the
    // draft. In an independent list it is kept as an extra entry, so that the criterion stays
    // visible instead of vanishing silently; later calls find that entry by its data and add no
    // second one.
    if (i < 0) {
        if (!campo.Dependencia.isEmpty()) {
            FRascunho[Filtro.Indice] = QString();
            i = 0;
        } else {
            Filtro.cbValor->addItem(pendente + QString::fromUtf8(" (indisponível)"), pendente);
            i = Filtro.cbValor->count() - 1;
        }
    }
    Filtro.cbValor->setCurrentIndex(i);
}

void TfrmBasicaManutencao::FiltroDiretoChange(TFiltroDireto& Filtro) {
    const QString anterior = FRascunho.value(Filtro.Indice);
    // The draft must change before the loop, because CarregarOpcoes reads the parent's value from
    // it.
    FRascunho[Filtro.Indice] = Filtro.cbValor->currentData().toString();
    const QString nome = FBusca->Campo(Filtro.Indice).Nome;
    try {
        for (TFiltroDireto& f : FFiltrosDiretos)
            if (FBusca->Campo(f.Indice).Dependencia.compare(nome, Qt::CaseInsensitive) == 0)
                CarregarOpcoes(f);
    } catch (const std::exception& e) {
        // When a dependent list can't be read, the draft and the combo both return to the former
        // choice. The guard keeps this reset from entering the handler again.
        FRascunho[Filtro.Indice] = anterior;
        {
            const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
            Filtro.cbValor->setCurrentIndex(qMax(0, Filtro.cbValor->findData(anterior)));
        }
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
    }
}

// Only marks the lists as stale; they are read again when CarregarOpcoes next runs, such as at the
// next opening of the panel.
void TfrmBasicaManutencao::InvalidarOpcoesFiltros() {
    for (TFiltroDireto& f : FFiltrosDiretos)
        f.OpcoesCarregadas = false;
}

// Shows the draft value of the chosen generic field. With no current item toInt gives 0, a valid
// field index, so the currentIndex test must come before campo is used.
void TfrmBasicaManutencao::CampoFiltroChange() {
    const int campo = cbCampoFiltro->currentData().toInt();
    if (!FBusca || cbCampoFiltro->currentIndex() < 0)
        return;
    lbValor->setText(FBusca->Campo(campo).Condicao());
    // Without the guard, filling the editor could pass through ValorFiltroChange as if the user
    // had typed the value.
    const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
    edValorFiltro->setText(FRascunho.value(campo));
}

void TfrmBasicaManutencao::ValorFiltroChange() {
    if (FAtualizandoFiltro || !FBusca || cbCampoFiltro->currentIndex() < 0)
        return;
    FRascunho[cbCampoFiltro->currentData().toInt()] = edValorFiltro->text();
    AtualizarListaFiltros();
}

// Lists the draft, not the confirmed values, so the user sees pending criteria before applying.
// Direct fields are left out because their own editors show them, and a value of blanks counts as
// none.
void TfrmBasicaManutencao::AtualizarListaFiltros() {
    lsFiltros->clear();
    if (!FBusca)
        return;
    for (int i = 0; i < FBusca->Count(); ++i) {
        const TCampoBusca c = FBusca->Campo(i);
        if (c.FiltroDireto() || FRascunho.value(i).trimmed().isEmpty())
            continue;
        auto* item = new QListWidgetItem(c.Rotulo + QStringLiteral(": ") + FRascunho.value(i));
        item->setData(Qt::UserRole, i);
        lsFiltros->addItem(item);
    }
}

// Aligns the panel's right edge with the button's. A button ending at 500 and a panel 420 wide
// give x = 80; a button ending at 300 gives 0, so the panel never starts left of the window.
void TfrmBasicaManutencao::PosicionarFiltros() {
    pnFiltros->adjustSize();
    const QPoint abaixo = btFiltros->mapTo(this, QPoint(btFiltros->width(), btFiltros->height()));
    const int x = qMax(0, abaixo.x() - pnFiltros->width());
    pnFiltros->move(x, abaixo.y());
}

// Opens the panel near the window's right edge, under the search bar. Unlike AlternarFiltrosClick,
// it neither renews the draft nor loads options, so the editors show what they last held.
void TfrmBasicaManutencao::MostrarPainelFiltros(QWidget* Foco) {
    pnFiltros->adjustSize();
    const QPoint canto = pnBusca->mapTo(this, QPoint(0, pnBusca->height()));
    pnFiltros->move(qMax(0, width() - pnFiltros->width() - 8), canto.y());
    pnFiltros->show();
    pnFiltros->raise();
    if (Foco)
        Foco->setFocus();
}

// Wraps a command so that standard exceptions end here, since Qt does not support exceptions
// leaving a slot. EAbort is a silent cancellation; for other errors the wait message is closed
// before the error is shown.
void TfrmBasicaManutencao::LigarComando(QAction* Acao, std::function<void()> Comando) {
    connect(Acao, &QAction::triggered, this, [Comando = std::move(Comando)] {
        try {
            Comando();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TMensagemControl::FecharAguardar();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

void TfrmBasicaManutencao::AlternarFiltrosClick() {
    if (!FBusca)
        return;
    if (!pnFiltros->isHidden()) {
        CancelarFiltrosClick();
        return;
    }
    ExibirPeriodoAplicado();
    // Discards whatever an earlier, cancelled opening left in the draft. It comes before
    // CarregarOpcoes, which selects entries by the draft. If the options can't be read, the panel
    // stays closed.
    FRascunho = FBusca->CopiarValores();
    try {
        for (TFiltroDireto& f : FFiltrosDiretos)
            CarregarOpcoes(f);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    if (cbCampoFiltro->count() > 0) {
        cbCampoFiltro->setCurrentIndex(0);
        // Called directly because setting index 0 emits no change signal when 0 was already
        // current, while the draft behind it may be new.
        CampoFiltroChange();
    }
    AtualizarListaFiltros();
    PosicionarFiltros();
    pnFiltros->show();
    pnFiltros->raise();
    if (!FFiltrosDiretos.empty())
        FFiltrosDiretos.front().Editor()->setFocus();
    else
        cbCampoFiltro->setFocus();
}

// Only hides the panel; the draft is left as it is, because AlternarFiltrosClick overwrites it at
// the next opening.
void TfrmBasicaManutencao::CancelarFiltrosClick() {
    pnFiltros->hide();
    btFiltros->setFocus();
}

// Empties the draft and the editors while the confirmed values and the applied period stay in
// force until the user applies.
void TfrmBasicaManutencao::LimparFiltrosClick() {
    if (!FBusca)
        return;
    for (QString& v : FRascunho)
        v.clear();
    {
        const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
        for (TFiltroDireto& f : FFiltrosDiretos) {
            const TCampoBusca c = FBusca->Campo(f.Indice);
            f.edValor->clear();
            f.cbValor->setCurrentIndex(f.cbValor->count() > 0 ? 0 : -1);
            // With the parent now empty a dependent list has nothing to offer. Its loaded items
            // remain, so choosing the same parent again only enables it, without another read.
            if (!c.Dependencia.isEmpty())
                f.cbValor->setEnabled(false);
        }
        if (FEditorPeriodoInicio)
            FEditorPeriodoInicio->Limpar();
        if (FEditorPeriodoFim)
            FEditorPeriodoFim->Limpar();
        if (FSeletorCampoPeriodo)
            FSeletorCampoPeriodo->setCurrentIndex(FIndicePeriodoInicial);
    }
    CampoFiltroChange();
    AtualizarListaFiltros();
}

// Applies the panel in a fixed order: check the values, check the period, run the filter query,
// apply the period, confirm the draft. Each failure shows a notice and returns with the panel
// still open.
void TfrmBasicaManutencao::AplicarFiltrosClick() {
    if (!FBusca)
        return;
    int invalido = -1;
    int total = 0;
    if (!FBusca->ValidarValores(FRascunho, invalido, total)) {
        // A direct field has its own editor to focus. For another field the combo position is
        // looked up by field index, so that the value editor shows the refused field.
        if (QWidget* editor = EditorFiltroDireto(invalido)) {
            editor->setFocus();
        } else {
            const int i = cbCampoFiltro->findData(invalido);
            if (i >= 0)
                cbCampoFiltro->setCurrentIndex(i);
            edValorFiltro->setFocus();
        }
        TMensagemControl::ShowAviso(QString::fromUtf8("Filtro inválido"),
                                    QString::fromUtf8("Confira o valor informado no campo \"%1\".")
                                        .arg(FBusca->Campo(invalido).Rotulo));
        return;
    }
    // The period is checked before the query runs, so that a refused period leaves the list
    // as it was.
    try {
        QDate inicio, fim;
        int indice = 0;
        LerPeriodoEditores(inicio, fim, indice);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    if (FConsultarFiltros) {
        try {
            // The query receives the draft explicitly, since FBusca still holds the previous
            // values at this point.
            FConsultarFiltros(FBusca->Texto(), FRascunho);
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Busca"),
                                        QString::fromUtf8("A lista mantém o resultado anterior. ") +
                                            platform::db::ErrorText(e));
            return;
        }
    }
    try {
        AplicarPeriodo();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    FBusca->ConfirmarValores(FRascunho);
    // AplicarPeriodo may already have refreshed the button, but with the old values; this second
    // refresh counts the ones just confirmed.
    AtualizarIndicadorFiltros(total);
    pnFiltros->hide();
    if (!FConsultarFiltros)
        ReaplicarBusca();
}

int TfrmBasicaManutencao::ValoresAplicados() const {
    int n = 0;
    if (FBusca)
        for (const QString& v : FBusca->CopiarValores())
            if (!v.trimmed().isEmpty())
                ++n;
    return n;
}

// The caller supplies the count for the button text, while the hint's lines are built from the
// confirmed values and the applied period.
void TfrmBasicaManutencao::AtualizarIndicadorFiltros(int Valores) {
    const bool periodo = FPeriodoAplicadoInicio.isValid() && FPeriodoAplicadoFim.isValid();
    btFiltros->setText(TextoBotaoFiltros(Valores, periodo));
    QStringList linhas{QStringLiteral("Abrir filtros")};
    if (periodo)
        linhas << QString::fromUtf8("Período: %1 a %2")
                      .arg(FPeriodoAplicadoInicio.toString(QStringLiteral("dd/MM/yyyy")),
                           FPeriodoAplicadoFim.toString(QStringLiteral("dd/MM/yyyy")));
    if (FBusca) {
        const QStringList valores = FBusca->CopiarValores();
        for (int i = 0; i < FBusca->Count(); ++i) {
            const QString v = valores.value(i);
            if (v.trimmed().isEmpty())
                continue;
            const TCampoBusca c = FBusca->Campo(i);
            QString texto = v;
            if (c.Situacao) {
                texto = v == QLatin1String("S") ? QStringLiteral("Sim") : QString::fromUtf8("Não");
            } else if (c.FiltroDireto() && !c.TextoDireto) {
                for (const TFiltroDireto& f : FFiltrosDiretos)
                    if (f.Indice == i) {
                        // Turns a stored code into its caption. If the options were not loaded yet
                        // the code is not found, and the hint shows the code itself.
                        const int k = f.cbValor->findData(v);
                        if (k >= 0)
                            texto = f.cbValor->itemText(k);
                    }
            }
            linhas << c.Rotulo + QStringLiteral(": ") + texto;
        }
    }
    // The short hint (the lines) and the long one, as "short|long".
    const QString curta =
        linhas.join(QLatin1Char('\n')).replace(QLatin1Char('|'), QLatin1Char('/'));
    // Any '|' in a value has become '/' in this text, so the combined hint below has a single
    // separator.
    btFiltros->setToolTip(curta);
    btFiltros->setStatusTip(
        QStringLiteral("Abre o painel para revisar ou alterar os critérios da consulta."));
    btFiltros->setWhatsThis(curta +
                            QStringLiteral("|Abre o painel para revisar ou alterar os critérios da "
                                           "consulta."));
}

// ---- Period ----

void TfrmBasicaManutencao::ConfigurarPeriodo(platform::ui::TEditorData* EdInicio,
                                             platform::ui::TEditorData* EdFim, const QDate& Inicio,
                                             const QDate& Fim, QComboBox* Seletor,
                                             const QStringList& Campos, int CampoInicial,
                                             TConsultaPeriodoManutencao Consultar) {
    FEditorPeriodoInicio = EdInicio;
    FEditorPeriodoFim = EdFim;
    FSeletorCampoPeriodo = Seletor;
    FCamposPeriodo = Campos;
    FIndicePeriodo = CampoInicial;
    FIndicePeriodoInicial = CampoInicial;
    FConsultarPeriodo = std::move(Consultar);
    // The window's own period panel appears only if one of its own editors is used; a caller may
    // pass other editors, or null where it has none.
    if (EdInicio == edPeriodoInicio || EdFim == edPeriodoFim)
        pnPeriodo->show();
    cbCampoPeriodo->setVisible(Seletor == cbCampoPeriodo);
    // Records the starting period without running the query. The dates must be stored before
    // ExibirPeriodoAplicado, which copies them to the editors.
    IndicarPeriodoAplicado(Inicio, Fim);
    ExibirPeriodoAplicado();
}

void TfrmBasicaManutencao::IndicarPeriodoAplicado(const QDate& Inicio, const QDate& Fim) {
    FPeriodoAplicadoInicio = Inicio;
    FPeriodoAplicadoFim = Fim;
    AtualizarIndicadorFiltros(ValoresAplicados());
}

void TfrmBasicaManutencao::ExibirPeriodoAplicado() {
    if (!FEditorPeriodoInicio || !FEditorPeriodoFim)
        return;
    if (FSeletorCampoPeriodo)
        FSeletorCampoPeriodo->setCurrentIndex(FIndicePeriodo);
    FEditorPeriodoInicio->DefinirData(FPeriodoAplicadoInicio);
    FEditorPeriodoFim->DefinirData(FPeriodoAplicadoFim);
}

// Returns two valid dates in order or two invalid ones, and throws otherwise. One date alone is
// refused, as is day 10 to day 5; the same day twice is accepted.
void TfrmBasicaManutencao::LerPeriodoEditores(QDate& Inicio, QDate& Fim, int& Indice) const {
    Inicio = FEditorPeriodoInicio ? FEditorPeriodoInicio->Data() : QDate();
    Fim = FEditorPeriodoFim ? FEditorPeriodoFim->Data() : QDate();
    Indice = FSeletorCampoPeriodo ? FSeletorCampoPeriodo->currentIndex() : FIndicePeriodo;
    // An index outside the list, such as -1 for no selection, gives an empty name just as a blank
    // entry does. The typed dates are then ignored, even if they are out of order.
    if (FCamposPeriodo.value(Indice).isEmpty())
        Inicio = Fim = QDate();
    if (Inicio.isValid() != Fim.isValid() || (Inicio.isValid() && Inicio > Fim))
        throw std::invalid_argument("Informe as duas datas em ordem crescente.");
}

void TfrmBasicaManutencao::AplicarPeriodo() {
    if (!FEditorPeriodoInicio || !FEditorPeriodoFim)
        return;
    QDate inicio, fim;
    int indice = 0;
    LerPeriodoEditores(inicio, fim, indice);
    // The query runs before anything is recorded, so if it throws, the applied period and its
    // column stay as they were.
    if (FConsultarPeriodo)
        FConsultarPeriodo(inicio, fim);
    FIndicePeriodo = indice;
    IndicarPeriodoAplicado(inicio, fim);
}

// Accepts every row when no period is applied or no column is named for it. With a period in
// force, a row without a date is left out.
bool TfrmBasicaManutencao::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    if (!FPeriodoAplicadoInicio.isValid() || FIndicePeriodo < 0 ||
        FIndicePeriodo >= FCamposPeriodo.size() || FCamposPeriodo.at(FIndicePeriodo).isEmpty())
        return true;
    const QVariant valor = Linha.Value(FCamposPeriodo.at(FIndicePeriodo));
    if (valor.isNull())
        return false;
    const QDateTime d =
        valor.typeId() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
    // The end day counts whole.
    return d >= FPeriodoAplicadoInicio.startOfDay() &&
           d < FPeriodoAplicadoFim.addDays(1).startOfDay();
}

// Searches with the typed text and the confirmed filters; a draft open in the panel is not used.
// The text is stored only after the query succeeds, so a failure keeps the former search.
void TfrmBasicaManutencao::AplicarBuscaClick() {
    if (!FBusca)
        return;
    const QString texto = edBusca->text().trimmed();
    if (FConsultarFiltros) {
        try {
            FConsultarFiltros(texto, FBusca->CopiarValores());
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Busca"),
                                        QString::fromUtf8("A lista mantém o resultado anterior. ") +
                                            platform::db::ErrorText(e));
            return;
        }
    }
    FBusca->DefinirTexto(texto);
    if (!FConsultarFiltros)
        ReaplicarBusca();
}

// Clears the text and the grid's own filters, but keeps the confirmed panel filters and the
// applied period, whose dates go back into the editors.
void TfrmBasicaManutencao::LimparBuscaClick() {
    edBusca->clear();
    gridDados->Modelo()->LimparFiltros();
    ExibirPeriodoAplicado();
    AplicarBuscaClick();
    edBusca->setFocus();
}

void TfrmBasicaManutencao::ReaplicarBusca() {
    // Locally filtered lists test every row against the search and the period.
    if (FFiltrarLocalmente && (FBusca || FEditorPeriodoInicio) && Lista.FieldCount() > 0) {
        // The function reads FBusca and the period each time it tests a row, so later changes
        // count as soon as the list is refreshed.
        Lista.SetFilter([this](const platform::db::MemoryRow& linha) {
            if (FBusca &&
                !FBusca->Aceita([&linha](const QString& campo) { return linha.Value(campo); }))
                return false;
            return RegistroNoPeriodo(linha);
        });
        Lista.SetFiltered(true);
        if (Lista.Active())
            Lista.Refresh();
    }
    // Runs for lists without local filtering too, so that the grid shows the table's current rows.
    gridDados->Recarregar();
}

}  // namespace framework
