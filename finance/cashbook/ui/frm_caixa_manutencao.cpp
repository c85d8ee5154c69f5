/*
 * Shows the cash book entries of a period, edits them in tabs and starts the NFC-e import. Abrir
 * creates the connections and the repository, then gives the list controller the functions that
 * open a tab on an entry and read it back. A tab reloads its natures whenever the type changes,
 * since credits and debits have separate lists. The natures use a connection of their own, which
 * is closed after each load, while the list and the saving share the repository's. After a
 * successful import the list is refreshed through its own update action.
 */
#include "finance/cashbook/ui/frm_caixa_manutencao.h"

#include "finance/cashbook/ui/frm_caixa_importar_nfce.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

namespace finance {

using framework::IEditorCadastro;
using framework::TAcaoCadastroSimples;
using framework::TControleCadastroTipado;

// Loads the natures of one type into a memory table, closes the connection and only then touches
// the combo. A failed read therefore leaves the old entries in place. The connection must not be
// shared with other open work, since it is closed on success and on failure alike.
void PreencherNaturezasCaixa(platform::db::Connection& Conexao, const QString& Tipo,
                             QComboBox& Lista) {
    platform::db::MemoryTable naturezas;
    try {
        platform::db::Query q(Conexao);
        AbrirNaturezasCaixa(q, Tipo);
        naturezas.CopyFrom(q);
        q.Close();
    } catch (...) {
        // An error while closing is swallowed so that the caller receives the original one.
        try {
            Conexao.Close();
        } catch (...) {
        }
        throw;
    }
    Conexao.Close();
    Lista.clear();
    // The blank entry comes first and becomes the current one; its invalid data is what readers
    // turn into nature 0.
    Lista.addItem(QString(), QVariant());
    const int codigo = naturezas.FieldIndex(QStringLiteral("NTL_IDNATLANCAMENTO"));
    const int texto = naturezas.FieldIndex(QStringLiteral("NTL_DESCRICAO"));
    // If either column is not found its index is negative, the loop does not run and just the
    // blank entry remains.
    for (int i = 0; codigo >= 0 && texto >= 0 && i < naturezas.RecordCount(); ++i)
        Lista.addItem(naturezas.ValueAt(i, texto).toString(), naturezas.ValueAt(i, codigo));
}

// ---- Edit tab ----

TfrmCaixaCadastro::TfrmCaixaCadastro(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCaixaCadastro"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    rgTipo = new registrations::TGrupoOpcoes(QStringLiteral("Tipo"),
                                             {{QString::fromUtf8("Crédito"), QStringLiteral("C")},
                                              {QString::fromUtf8("Débito"), QStringLiteral("D")}},
                                             2, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    edNatureza = new QComboBox(tbsDados);
    edNatureza->setObjectName(QStringLiteral("edNatureza"));
    edNatureza->setMinimumWidth(300);
    edEmissao = new platform::ui::TEditorData(tbsDados);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    edValor = new registrations::TEditorMoeda(tbsDados);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setFixedWidth(140);
    edHistorico = new QLineEdit(tbsDados);
    edHistorico->setObjectName(QStringLiteral("edHistorico"));
    edHistorico->setMaxLength(kLimiteHistoricoCaixa);
    edHistorico->setMinimumWidth(420);
    campos->addRow(rgTipo);
    campos->addRow(QStringLiteral("Natureza"), edNatureza);
    campos->addRow(QString::fromUtf8("Emissão"), edEmissao);
    campos->addRow(QStringLiteral("Valor"), edValor);
    campos->addRow(QString::fromUtf8("Histórico"), edHistorico);
    connect(rgTipo, &registrations::TGrupoOpcoes::valorAlterado, this, [this] { AlterarTipo(); });
}

// Fills the tab from an entry. The type has to be set before the nature, because the list of
// natures depends on it. The connection is kept as a plain pointer for later type changes, so it
// must outlive the tab.
void TfrmCaixaCadastro::AbrirRegistro(const TLancamentoCaixa& Registro,
                                      platform::db::Connection& Conexao) {
    // Tells AlterarTipo that the change comes from loading and not from the user; both exits below
    // reset it.
    FCarregando = true;
    try {
        FCodigo = Registro.Codigo;
        FConexaoNaturezas = &Conexao;
        rgTipo->DefinirValor(Registro.Tipo);
        // Called directly so that the list is loaded even if setting the type raised no change
        // signal.
        AlterarTipo();
        // Nature 0 is skipped, and a code absent from the list selects nothing, so the blank entry
        // stays current in both cases.
        for (int i = 0; i < edNatureza->count(); ++i)
            if (edNatureza->itemData(i).toInt() == Registro.Natureza && Registro.Natureza > 0)
                edNatureza->setCurrentIndex(i);
        edEmissao->DefinirData(Registro.Emissao.isValid() ? Registro.Emissao.date() : QDate());
        edValor->DefinirValor(Registro.Valor);
        edHistorico->setText(Registro.Historico);
        // An entry without a positive code has no number to show yet, so the label is left as it
        // is.
        if (Registro.Codigo > 0)
            lbCodigo->setText(QString::number(Registro.Codigo));
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
}

void TfrmCaixaCadastro::AlterarTipo() {
    // Until AbrirRegistro has supplied a connection there is nothing to load from.
    if (!FConexaoNaturezas)
        return;
    // When the user switches the type, the old nature belongs to the other list, so the choice is
    // dropped.
    const QVariant escolhida = FCarregando ? edNatureza->currentData() : QVariant();
    PreencherNaturezasCaixa(*FConexaoNaturezas, rgTipo->Valor(), *edNatureza);
    // While the tab is being filled the nature set afterwards stays; else the list starts
    // empty.
    if (escolhida.isValid())
        for (int i = 0; i < edNatureza->count(); ++i)
            if (edNatureza->itemData(i) == escolhida)
                edNatureza->setCurrentIndex(i);
}

// Builds the entry from the editors without validating it. FCodigo carries the identity from
// AbrirRegistro, so an edited entry keeps its code. A blank nature becomes 0 and an empty date
// leaves Emissao at its default.
TLancamentoCaixa TfrmCaixaCadastro::Ler() const {
    TLancamentoCaixa l;
    l.Codigo = FCodigo;
    l.Tipo = rgTipo->Valor();
    bool ok = false;
    l.Natureza = edNatureza->currentData().toInt(&ok);
    if (!ok)
        l.Natureza = 0;
    if (!edEmissao->Vazio())
        l.Emissao = QDateTime(edEmissao->Data(), QTime(0, 0));
    // Rounds to four decimals with ties going to the even digit: 0.00125 gives 0.0012 and 0.00135
    // gives 0.0014.
    l.Valor = edValor->Valor().RoundHalfEven(4);
    l.Historico = edHistorico->text();
    return l;
}

// ---- List ----

TfrmCaixaManutencao::TfrmCaixaManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCaixaManutencao"));
    gridDados->DefinirColunas({{"CXA_NATDESCRICAO", QStringLiteral("Natureza"), 145},
                               {"CXA_DTEMISSAO", QString::fromUtf8("Emissão"), 95},
                               {"CXA_DTCADASTRO", QStringLiteral("Cadastro"), 135},
                               {"CXA_VALOR", QStringLiteral("Valor R$"), 100},
                               {"DESCRICAO", QString::fromUtf8("Histórico"), 270}});
    // Amounts with two decimals and the thousands point, whatever the machine's settings.
    gridDados->Modelo()->DefinirTextoCampo([](int, int, const QVariant& v) {
        // Only Currency values are formatted here, 1234.5 as 1.234,50; other types yield an empty
        // string.
        if (v.metaType() != QMetaType::fromType<platform::base::Currency>())
            return QString();
        return platform::report::FormatDisplayValue(v, QStringLiteral(",0.00"), {},
                                                    platform::base::TFormatSettings::Brazilian());
    });
    // Debits come signed from the view: their rows are drawn in red.
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("CXA_VALOR"));
        if (campo < 0)
            return QColor();
        const QVariant v = Lista.ValueAt(Posicao, campo);
        // Currency is compared in its own type and anything else as a double; zero is not negative
        // and gets no colour.
        if (v.metaType() == QMetaType::fromType<platform::base::Currency>()
                ? v.value<platform::base::Currency>() < platform::base::Currency()
                : v.toDouble() < 0)
            return QColor(Qt::red);
        return QColor();
    });
    // These are the base window's own period editors under this list's names, not new widgets.
    edDataIni = edPeriodoInicio;
    edDataFim = edPeriodoFim;
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    // The period's captions of this list.
    for (QLabel* l : pnPeriodo->findChildren<QLabel*>()) {
        // The labels are found by their text, so a changed caption in the base form would simply
        // no longer be replaced.
        if (l->text() == QString::fromUtf8("Período"))
            l->setText(QStringLiteral("De"));
        else if (l->text() == QLatin1String("a"))
            l->setText(QString::fromUtf8("Até"));
    }
    cad_ImportarNFCe = new QAction(QStringLiteral("Importar NFC-e"), this);
    cad_ImportarNFCe->setObjectName(QStringLiteral("cad_ImportarNFCe"));
    cad_ImportarNFCe->setToolTip(QStringLiteral("Importar NFC-e"));
    cad_ImportarNFCe->setStatusTip(
        QStringLiteral("Abre a importação de notas de consumidor para o caixa."));
    BarraFerramenta->addAction(cad_ImportarNFCe);
    men_Manutencao->addAction(cad_ImportarNFCe);
    // Stays disabled until Abrir knows the permissions.
    cad_ImportarNFCe->setEnabled(false);
    // Building the dialog opens the database and may throw; the error is shown here because
    // exceptions must not escape into Qt's event loop.
    connect(cad_ImportarNFCe, &QAction::triggered, this, [this] {
        try {
            ImportarClick();
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

TfrmCaixaManutencao::~TfrmCaixaManutencao() {
    // Lets go of the controller first, since it was built on the list, the repository and this
    // window, whose members are destroyed after this body.
    AdotarControleCadastro(nullptr);
}

TfrmCaixaManutencao* TfrmCaixaManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCaixaManutencao>(AOwner, kMenuCaixa);
}

TfrmCaixaCadastro* TfrmCaixaManutencao::Cadastro() const {
    // Gives null when the tab shown is not a cash entry editor.
    return qobject_cast<TfrmCaixaCadastro*>(CadastroExibido());
}

// Prepares the window for use: the base is opened first, then the connections, the repository with
// its default period, the controller and finally the period filter. The later steps rely on the
// earlier ones, as the lambdas below dereference FConexaoNaturezas and FRepositorio without
// testing them.
void TfrmCaixaManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    const QDate hoje = QDate::currentDate();
    const QDate inicio = platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje)));
    // Two connections are needed because loading natures closes the one it uses, which would cut
    // off the repository.
    FConexaoNaturezas = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    FRepositorio = std::make_shared<TRepositorioLancamentosCaixa>(*FConexao);
    // The period is set before the controller receives the repository, from the default start up
    // to today.
    FRepositorio->DefinirPeriodo(QDateTime(inicio, QTime(0, 0)), QDateTime(hoje, QTime(0, 0)));
    registrations::IniciarControleLista<TLancamentoCaixa>(
        *this, std::make_unique<TControleCadastroTipado<TLancamentoCaixa>>(
                   *this, Lista, FRepositorio, PodeExportar, true,
                   [this](const TLancamentoCaixa& r) -> IEditorCadastro* {
                       auto* aba = new TfrmCaixaCadastro(this);
                       try {
                           aba->AbrirRegistro(r, *FConexaoNaturezas);
                       } catch (...) {
                           // The tab is already a child of this window, so a failed load deletes
                           // it at once instead of leaving it half filled.
                           delete aba;
                           throw;
                       }
                       return aba;
                   },
                   [](IEditorCadastro& e) { return dynamic_cast<TfrmCaixaCadastro&>(e).Ler(); },
                   CriarLancamentoCaixa, ValidarLancamentoCaixa, LancamentoCaixaIdentificado,
                   DescreverLancamentoCaixa));
    ConfigurarPeriodo(
        edDataIni, edDataFim, inicio, hoje, nullptr, {QStringLiteral("CXA_DTEMISSAO")}, 0,
        [this](const QDate& Inicio, const QDate& Fim) {
            // An empty bound is passed on as an invalid QDateTime, and a filled one as midnight of
            // its day.
            FRepositorio->CarregarNoPeriodo(
                Lista, Inicio.isValid() ? QDateTime(Inicio, QTime(0, 0)) : QDateTime(),
                Fim.isValid() ? QDateTime(Fim, QTime(0, 0)) : QDateTime());
            // The reload has replaced the rows, so the current search is applied again and the
            // actions are brought up to date.
            ReaplicarBusca();
            if (ControleCadastro())
                ControleCadastro()->AtualizarAcoes();
        });
    // The import creates entries, so it depends on the permission to insert.
    cad_ImportarNFCe->setEnabled(Permissoes.Contem(TAcaoCadastroSimples::csIncluir));
}

void TfrmCaixaManutencao::ImportarClick() {
    // The permission is tested again here, and nothing starts while the window cannot be closed.
    if (!PodeFechar() || !PermissoesCadastro().Contem(TAcaoCadastroSimples::csIncluir))
        return;
    auto dialogo = std::make_unique<TfrmCaixaImportarNFCe>(this);
    dialogo->exec();
    // Both results are read before the dialog is destroyed. After an uncertain commit FecharOK
    // stays false, so closing the dialog then does not refresh the list.
    const bool importou = dialogo->FecharOK() && dialogo->result() == QDialog::Accepted;
    // Destroying the dialog first releases its connections before the list is read again.
    dialogo.reset();
    if (importou)
        cad_Atualizar->trigger();
}

}  // namespace finance
