/*
 * Lists the quotations of a period and starts the work on them: creating, editing, deleting,
 * typing prices, printing and exporting. Actions reach their click methods through one wrapper
 * that shows exceptions as error messages. AtualizarLista rereads the period held in FInicio and
 * FFim and tries to stay on the same quotation, after which AtualizarAcoes sets what is enabled.
 * The forms open as embedded tabs through AbrirAba, one at a time, and their save handlers close
 * them and refresh the list. Hooks shared by all instances can replace the printing, the
 * statement, the suggestion report and the opening of the spreadsheet.
 */
#include "purchasing/quotations/ui/frm_cotacao_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_launcher.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "purchasing/quotations/store/consulta_impressao_cotacao_firedac.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"
#include "purchasing/quotations/ui/frm_cotacao_demonstrativo.h"
#include "purchasing/quotations/ui/frm_cotacao_digitacao.h"
#include "purchasing/quotations/ui/frm_cotacao_montar.h"
#include "purchasing/quotations/ui/frm_sugestao_compra.h"
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace purchasing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace msg = mensagens_lista_cotacao;

namespace {

// This hook and the three below live in function-local statics, so each is created on first use
// and can be set at any point of the start-up. They return a reference so that the Definir methods
// can replace the content, and an empty function means the built-in behaviour.
std::function<void(int, TFormatoRelatorioCotacao)>& Impressao() {
    static std::function<void(int, TFormatoRelatorioCotacao)> f;
    return f;
}
std::function<void(int)>& Demonstrativo() {
    static std::function<void(int)> f;
    return f;
}
std::function<void()>& RelatorioSugestao() {
    static std::function<void()> f;
    return f;
}
std::function<void(const QString&)>& AberturaPlanilha() {
    static std::function<void(const QString&)> f;
    return f;
}

// Key of the list: the current quotation is read by it and found again by it after a reread.
const QString kCodigo = QStringLiteral("ID_COTACAO");

}  // namespace

// Applies to every instance of the window, not just one. Passing an empty function brings the
// built-in preview back; the three methods below work the same way for their own hooks.
void TfrmCotacaoManutencao::DefinirImpressao(
    std::function<void(int, TFormatoRelatorioCotacao)> Exibir) {
    Impressao() = std::move(Exibir);
}
void TfrmCotacaoManutencao::DefinirDemonstrativo(std::function<void(int)> Exibir) {
    Demonstrativo() = std::move(Exibir);
}
void TfrmCotacaoManutencao::DefinirRelatorioSugestao(std::function<void()> Abrir) {
    RelatorioSugestao() = std::move(Abrir);
}
void TfrmCotacaoManutencao::DefinirAberturaPlanilha(std::function<void(const QString&)> Abrir) {
    AberturaPlanilha() = std::move(Abrir);
}

// The name depends on the code alone, so exporting quotation 42 twice uses the same
// Cotacao_42.xlsx in the temporary folder.
QString TfrmCotacaoManutencao::ArquivoPlanilha(int Codigo) {
    return QDir::temp().filePath(QStringLiteral("Cotacao_%1.xlsx").arg(Codigo));
}

TfrmCotacaoManutencao::TfrmCotacaoManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoManutencao"));
    setWindowTitle(QString::fromUtf8("Cotações de preço"));
    gridDados->DefinirColunas({{"ID_COTACAO", QString::fromUtf8("Código"), 70},
                               {"SITUACAO_DESCRICAO", QString::fromUtf8("Situação"), 90},
                               {"DT_CADASTRO", QStringLiteral("Cadastro"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 360},
                               {"QT_PRODUTOS", QStringLiteral("Produtos"), 80},
                               {"QT_FORNECEDORES", QStringLiteral("Fornecedores"), 95}});
    // Several rows can be selected, yet editing and deleting work on one quotation, so EditarClick
    // and ExcluirClick check the number selected themselves.
    DefinirSelecaoMultipla(true);
    memoObservacao = new QPlainTextEdit(this);
    memoObservacao->setObjectName(QStringLiteral("memoObservacao"));
    memoObservacao->setReadOnly(true);
    memoObservacao->setMaximumHeight(60);
    // The grid sits in the base window's layout, and the remark is placed right below it. This
    // needs a box layout there; with another kind the memo would be left out of the layout.
    if (auto* l = qobject_cast<QBoxLayout*>(gridDados->parentWidget()->layout()))
        l->insertWidget(l->indexOf(gridDados) + 1, memoObservacao);

    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroCotacao"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    edDataIni = new platform::ui::TEditorData(filtro);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(filtro);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    auto* rotulo = new QLabel(QStringLiteral("Datas :"), filtro);
    rotulo->setBuddy(edDataIni);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(edDataIni, 0, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 0, 2);
    grade->addWidget(edDataFim, 0, 3);
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);

    // Actions start disabled, and AtualizarAcoes enables them according to the current row and the
    // user's rights.
    const auto acao = [this](const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setEnabled(false);
        return a;
    };
    btnSugestaoCotacao = acao("btnSugestaoCotacao", QString::fromUtf8("Nova cotação por sugestão"));
    btnDigitacao = acao("btnDigitacao", QString::fromUtf8("Digitação"));
    btnExportarCotacaoExcel = acao("btnExportarCotacaoExcel", QStringLiteral("Exportar excel"));
    btnRelSugestaoCompra = acao("btnRelSugestaoCompra", QString::fromUtf8("Sugestão de compra"));
    // This report does not need a quotation, so it is enabled from the start and AtualizarAcoes
    // leaves it alone.
    btnRelSugestaoCompra->setEnabled(true);
    btnCotacaoDemonstrativo = acao("btnCotacaoDemonstrativo", QStringLiteral("Demonstrativo"));
    btnImprimirCotacao = acao("btnImprimirCotacao", QString::fromUtf8("Imprimir cotação"));
    btnImprimirMapaPreco =
        acao("btnImprimirMapaPreco", QString::fromUtf8("Imprimir Mapa de Preços"));
    btnImprimirApuracaoFornecedor =
        acao("btnImprimirApuracaoFornecedor", QString::fromUtf8("Apuração por fornecedor"));
    menuImpressao = new QMenu(QString::fromUtf8("Impressão"), this);
    menuImpressao->setObjectName(QStringLiteral("menuImpressao"));
    menuImpressao->addActions({btnRelSugestaoCompra, btnCotacaoDemonstrativo, btnImprimirCotacao,
                               btnImprimirMapaPreco, btnImprimirApuracaoFornecedor});
    BarraFerramenta->addAction(btnSugestaoCotacao);
    BarraFerramenta->addAction(btnDigitacao);
    auto* impressao = new QToolButton(this);
    impressao->setObjectName(QStringLiteral("btnImpressao"));
    impressao->setText(QString::fromUtf8("Impressão"));
    impressao->setMenu(menuImpressao);
    impressao->setPopupMode(QToolButton::InstantPopup);
    BarraFerramenta->addWidget(impressao);
    BarraFerramenta->addAction(btnExportarCotacaoExcel);
    // The main menu receives the same action objects as the print button, so enabling or disabling
    // one takes effect in both places.
    if (MainMenu) {
        QMenu* relatorios = MainMenu->addMenu(QString::fromUtf8("Relatórios"));
        relatorios->addActions(menuImpressao->actions());
    }

    // An exception must not escape from a slot into the Qt event loop. Catching it here lets the
    // click methods simply throw, and the user sees the database text of the error.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // The wrapper and the method pointer are captured by value, because these locals are gone by
    // the time an action is triggered.
    const auto ligar = [this, executar](QAction* a, void (TfrmCotacaoManutencao::*m)()) {
        connect(a, &QAction::triggered, this,
                [this, executar, m] { executar([this, m] { (this->*m)(); }); });
    };
    ligar(cad_Novo, &TfrmCotacaoManutencao::NovoClick);
    ligar(cad_Editar, &TfrmCotacaoManutencao::EditarClick);
    ligar(cad_Excluir, &TfrmCotacaoManutencao::ExcluirClick);
    ligar(cad_Atualizar, &TfrmCotacaoManutencao::AtualizarListaClick);
    ligar(btnSugestaoCotacao, &TfrmCotacaoManutencao::btnSugestaoCotacaoClick);
    ligar(btnDigitacao, &TfrmCotacaoManutencao::btnDigitacaoClick);
    ligar(btnExportarCotacaoExcel, &TfrmCotacaoManutencao::btnExportarCotacaoExcelClick);
    ligar(btnRelSugestaoCompra, &TfrmCotacaoManutencao::btnRelSugestaoCompraClick);
    ligar(btnCotacaoDemonstrativo, &TfrmCotacaoManutencao::btnCotacaoDemonstrativoClick);
    ligar(btnImprimirCotacao, &TfrmCotacaoManutencao::btnImprimirCotacaoClick);
    ligar(btnImprimirMapaPreco, &TfrmCotacaoManutencao::btnImprimirMapaPrecoClick);
    ligar(btnImprimirApuracaoFornecedor,
          &TfrmCotacaoManutencao::btnImprimirApuracaoFornecedorClick);
    // Refilling the grid can move the focus too. AtualizarLista sets the flag meanwhile and
    // updates the actions once at its end.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FAtualizando)
            AtualizarAcoes();
    });
}

TfrmCotacaoManutencao::~TfrmCotacaoManutencao() = default;

// The rights go to the base class first, because FormCreate loads the list and so reaches
// AtualizarAcoes, which asks for them.
void TfrmCotacaoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QString::fromUtf8("Cotações de preço"), PodeExportar);
    FormCreate();
}

// The search is configured before the period is applied, since AplicarPeriodo already loads the
// list and reapplies the search to it.
void TfrmCotacaoManutencao::FormCreate() {
    ConfigurarBusca(
        QString::fromUtf8("Buscar pelo código ou pela descrição"),
        {framework::TCampoBusca::Criar(kCodigo, QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    const QDate hoje = QDate::currentDate();
    edDataFim->DefinirData(hoje);
    // Twenty-nine days back gives thirty days with today included: on 30 June the period starts on
    // 1 June.
    edDataIni->DefinirData(hoje.addDays(-29));
    AplicarPeriodo();
}

// All checks come before FInicio and FFim change, so a rejected period leaves the applied one and
// the list as they were. Equal dates are accepted and give a period of one day.
void TfrmCotacaoManutencao::AplicarPeriodo() {
    const QDate inicio = edDataIni->Data();
    const QDate fim = edDataFim->Data();
    if (!inicio.isValid())
        throw framework::EArgumentException(msg::kInformeInicial);
    if (!fim.isValid())
        throw framework::EArgumentException(msg::kInformeFinal);
    if (inicio > fim)
        throw framework::EArgumentException(msg::kInicialMaior);
    FInicio = inicio;
    FFim = fim;
    AtualizarLista();
    IndicarPeriodoAplicado(FInicio, FFim);
}

// Puts the applied dates back into the editors, dropping dates that were typed but not applied.
void TfrmCotacaoManutencao::ExibirPeriodoAplicado() {
    edDataIni->DefinirData(FInicio);
    edDataFim->DefinirData(FFim);
}

bool TfrmCotacaoManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The list is read for the period already.
    return true;
}

// The editors get the same thirty days as at the start. This happens before the base handler runs,
// so that it finds the default dates in place; setting them does not reread the list here.
void TfrmCotacaoManutencao::LimparFiltrosClick() {
    const QDate hoje = QDate::currentDate();
    edDataFim->DefinirData(hoje);
    edDataIni->DefinirData(hoje.addDays(-29));
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
}

void TfrmCotacaoManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

// Returns 0 when there is no current quotation, for instance in an empty list, and callers test
// for that. It follows the current record and not the selection, so with several rows selected the
// result is still a single quotation.
int TfrmCotacaoManutencao::CotacaoAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(kCodigo).toInt();
}

// Rereads the applied period, reapplies the search and goes back to the quotation that was
// current, if it is still listed. The code is taken first because replacing Lista loses the
// position.
void TfrmCotacaoManutencao::AtualizarLista() {
    const int atual = CotacaoAtual();
    FAtualizando = true;
    try {
        // The query fills a separate table, so if it fails the list on screen keeps its rows.
        platform::db::MemoryTable t;
        ListarCotacoes(t, FInicio, FFim, FDefinicao);
        Lista = t;
        ReaplicarBusca();
        if (atual > 0)
            Lista.Locate({kCodigo}, {atual});
        gridDados->Recarregar();
    } catch (...) {
        // Cleared on failure as well; if it stayed set, moving through the grid would no longer
        // update the actions and the remark.
        FAtualizando = false;
        throw;
    }
    FAtualizando = false;
    AtualizarAcoes();
}

// Only a refresh asked for by the user is confirmed. The rereads after a save or a deletion call
// AtualizarLista directly.
void TfrmCotacaoManutencao::AtualizarListaClick() {
    if (TMensagemControl::ShowConfirmacao(msg::kAtualizar) != framework::mrYes)
        return;
    AtualizarLista();
}

// Works out the actions and the remark afresh from the current row, the rights and whether an
// embedded tab is shown. It has to be called after any of these changes.
void TfrmCotacaoManutencao::AtualizarAcoes() {
    const bool linha = CotacaoAtual() > 0;
    AtualizarAcoesCadastro(true, linha, linha);
    const bool lista = !CadastroExibido();
    for (QAction* a : {btnCotacaoDemonstrativo, btnDigitacao, btnImprimirMapaPreco,
                       btnImprimirCotacao, btnImprimirApuracaoFornecedor, btnExportarCotacaoExcel})
        a->setEnabled(lista && linha);
    btnSugestaoCotacao->setEnabled(lista && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir));
    memoObservacao->setPlainText(linha ? Lista.Value(QStringLiteral("OBSERVACAO")).toString()
                                       : QString());
}

// Rereads the list and moves to the quotation just saved. Only the search is lifted to find it;
// the period stays as applied.
void TfrmCotacaoManutencao::LocalizarGravada(int Codigo) {
    AtualizarLista();
    if (!Lista.Locate({kCodigo}, {Codigo})) {
        // A quotation just saved is shown even when the search text would hide it.
        LimparBuscaClick();
        Lista.Locate({kCodigo}, {Codigo});
    }
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Creates the tab, loads it and only then keeps and shows it. If loading throws, the tab is
// deleted, Aba is left as it was and the exception goes on to the action's wrapper. The closing
// handler captures Aba by reference, so it must be a member of this window and not a local
// pointer.
template <class TAba>
void TfrmCotacaoManutencao::AbrirAba(QPointer<TAba>& Aba, const std::function<void(TAba&)>& Abrir,
                                     void (TfrmCotacaoManutencao::*Salvar)()) {
    auto* aba = new TAba(this, FDefinicao);
    try {
        Abrir(*aba);
    } catch (...) {
        delete aba;
        throw;
    }
    Aba = aba;
    MostrarCadastro(
        aba, [this, Salvar] { (this->*Salvar)(); },
        [this, &Aba] {
            // This path ends the tab without a save, so the list is not reread and only the
            // actions are updated.
            Aba = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

// The code is read while the tab is still at hand, before the pointer is cleared and the tab
// ended, because LocalizarGravada needs it afterwards.
template <class TAba>
void TfrmCotacaoManutencao::EncerrarGravada(QPointer<TAba>& Aba) {
    const int codigo = Aba->CodigoGravado();
    Aba = nullptr;
    EncerrarCadastro();
    LocalizarGravada(codigo);
}

// An original code of 0 marks a new quotation, which needs the right to include; any other code
// needs the right to edit. If the right is missing or the save fails, the tab stays open with its
// content.
void TfrmCotacaoManutencao::SalvarFicha() {
    if (!FFicha)
        return;
    const bool novo = FFicha->Original().Codigo == 0;
    if (!PermiteAcaoCadastro(novo ? TAcaoCadastroSimples::csIncluir
                                  : TAcaoCadastroSimples::csEditar) ||
        !FFicha->SalvarRascunho())
        return;
    EncerrarGravada(FFicha);
}

void TfrmCotacaoManutencao::NovoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) || FFicha ||
        CadastroExibido())
        return;
    // Code 0 asks the form for a new quotation, and SalvarFicha later recognises it by the same
    // value.
    AbrirAba<TfrmCotacaoCadastro>(
        FFicha, [](TfrmCotacaoCadastro& f) { f.Abrir(0); }, &TfrmCotacaoManutencao::SalvarFicha);
}

// Does nothing when several rows are selected, since it would not be clear which one to open;
// ExcluirClick shows a warning in that case.
void TfrmCotacaoManutencao::EditarClick() {
    if (!cad_Editar->isEnabled() || gridDados->QuantidadeSelecionada() > 1 || CotacaoAtual() < 1 ||
        FFicha || CadastroExibido())
        return;
    const int codigo = CotacaoAtual();
    AbrirAba<TfrmCotacaoCadastro>(
        FFicha, [codigo](TfrmCotacaoCadastro& f) { f.Abrir(codigo); },
        &TfrmCotacaoManutencao::SalvarFicha);
}

// Saving here creates a quotation, so the right to include is checked again at this point. The
// message comes last, when the list has already been reread and moved to the new quotation.
void TfrmCotacaoManutencao::SalvarMontagem() {
    if (!FMontagem || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) ||
        !FMontagem->SalvarRascunho())
        return;
    EncerrarGravada(FMontagem);
    TMensagemControl::ShowInformacao(QString::fromUtf8("Cotação"), msg::kCriada);
}

void TfrmCotacaoManutencao::btnSugestaoCotacaoClick() {
    if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) || FMontagem || CadastroExibido())
        return;
    AbrirAba<TfrmCotacaoMontar>(
        FMontagem, [](TfrmCotacaoMontar& m) { m.Abrir(); }, &TfrmCotacaoManutencao::SalvarMontagem);
}

// The edit right is not tested here because the tab's own SalvarRascunho does it. The quotation is
// the one already current in the list, so a plain reread that keeps the position is enough.
void TfrmCotacaoManutencao::SalvarDigitacao() {
    if (!FDigitacao || !FDigitacao->SalvarRascunho())
        return;
    FDigitacao = nullptr;
    EncerrarCadastro();
    AtualizarLista();
}

void TfrmCotacaoManutencao::btnDigitacaoClick() {
    if (FDigitacao || CotacaoAtual() < 1 || CadastroExibido())
        return;
    const int codigo = CotacaoAtual();
    // The tab receives the rights before it loads. A missing edit right does not stop it from
    // opening; it makes the tab refuse the save.
    const auto permissoes = PermissoesCadastro();
    AbrirAba<TfrmCotacaoDigitacao>(
        FDigitacao,
        [codigo, permissoes](TfrmCotacaoDigitacao& d) {
            d.DefinirPermissoes(permissoes);
            d.Abrir(codigo);
        },
        &TfrmCotacaoManutencao::SalvarDigitacao);
}

void TfrmCotacaoManutencao::ExcluirClick() {
    if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) || CotacaoAtual() < 1)
        return;
    // Deletion acts on the current row only, so a multiple selection is refused with a warning
    // instead of removing just one of the rows marked.
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Excluir"), msg::kSomenteUm);
        return;
    }
    // The second button is the default, so Enter alone does not confirm the deletion.
    if (TMensagemControl::ShowConfirmacao(msg::kExcluir, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    ExcluirCotacao(CotacaoAtual(), FDefinicao);
    AtualizarLista();
}

namespace {

// Common path of the three print actions, which differ only in the format they pass. A hook set
// through DefinirImpressao takes the place of the preview window.
void ExibirImpressao(int Codigo, TFormatoRelatorioCotacao Formato) {
    if (Impressao())
        Impressao()(Codigo, Formato);
    else
        TfrmPreviaImpressaoCotacao::Exibir(nullptr, Codigo, Formato);
}

}  // namespace

void TfrmCotacaoManutencao::btnImprimirCotacaoClick() {
    if (CotacaoAtual() > 0)
        ExibirImpressao(CotacaoAtual(), TFormatoRelatorioCotacao::fcImpressao);
}

void TfrmCotacaoManutencao::btnImprimirApuracaoFornecedorClick() {
    if (CotacaoAtual() > 0)
        ExibirImpressao(CotacaoAtual(), TFormatoRelatorioCotacao::fcApuracao);
}

void TfrmCotacaoManutencao::btnImprimirMapaPrecoClick() {
    if (CotacaoAtual() > 0)
        ExibirImpressao(CotacaoAtual(), TFormatoRelatorioCotacao::fcMapa);
}

// The built-in window also receives FDefinicao and so uses the same connection definition as the
// list, while a hook gets only the code.
void TfrmCotacaoManutencao::btnCotacaoDemonstrativoClick() {
    if (CotacaoAtual() < 1)
        return;
    if (Demonstrativo())
        Demonstrativo()(CotacaoAtual());
    else
        TfrmCotacaoDemonstrativo::Exibir(CotacaoAtual(), FDefinicao);
}

// Does not look at the current row, which is why the action can stay enabled with an empty list.
void TfrmCotacaoManutencao::btnRelSugestaoCompraClick() {
    if (RelatorioSugestao()) {
        RelatorioSugestao()();
        return;
    }
    // The report opens under the rights of the quotation window's menu item.
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmSugestaoCompra>(
        nullptr, framework::UsuarioSessao(), kMenuCotacaoProduto);
}

// Reads the stored quotation, writes it to a spreadsheet and opens the file. A failure in any of
// these steps is caught here, so the user gets the export warning and not the general error box of
// the action wrapper.
void TfrmCotacaoManutencao::btnExportarCotacaoExcelClick() {
    const int codigo = CotacaoAtual();
    if (codigo < 1)
        return;
    if (TMensagemControl::ShowConfirmacao(msg::kExportar.arg(codigo)) != framework::mrYes)
        return;
    try {
        TConsultaImpressaoCotacaoFireDAC consulta(FDefinicao);
        TDadosImpressaoCotacao dados;
        ConsultarCotacaoGravada(consulta, codigo, dados);
        const QString arquivo = ArquivoPlanilha(codigo);
        GravarPlanilhaCotacao(dados, arquivo);
        // Reached only after the file has been written, so a failed export does not open a file
        // left from an earlier one.
        if (AberturaPlanilha())
            AberturaPlanilha()(arquivo);
        else
            framework::ExecutarArquivo(arquivo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação"),
                                    msg::kErroExcel.arg(platform::db::ErrorText(e)));
    }
}

}  // namespace purchasing
