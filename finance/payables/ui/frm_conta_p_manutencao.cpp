/*
 * Runs the working list of payable titles: its columns, filter, batches and the operations on its
 * rows. A filter, whether the default period, every title or the panel's values, goes through
 * AplicarFiltro, which turns it into a condition with parameters. The rows come back in batches
 * through LerLote, and CompletarColunas adds the bank and account names from the tables loaded by
 * CarregarListas. New, edit and delete are passed to FControle, which PrepararAbertura must have
 * created first. Settlement and reversal open as tabs through ExibirOperacao, and AtualizarAcoes
 * enables them by the focused title's situation.
 */
#include "finance/payables/ui/frm_conta_p_manutencao.h"

#include "finance/payables/store/titulos_pagar.h"
#include "finance/payables/ui/frm_conta_p_cadastro.h"
#include "finance/payables/ui/frm_conta_p_estorno.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "finance/settlement/store/baixa_titulos_firedac.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// Gives a negative index when the table lacks the field; callers that accept a missing column test
// for that.
int Coluna(const platform::db::MemoryTable& t, const char* campo) {
    return t.FieldIndex(QLatin1String(campo));
}

}  // namespace

// The shared titles window receives its captions and the PAG_ field names here, so a field renamed
// in the query must be changed in this list as well.
TfrmContaPManutencao::TfrmContaPManutencao(QWidget* parent)
    : TfrmTitulosManutencao(
          parent, "frmContaPManutencao",
          {QString::fromUtf8("Manutenção de Contas a Pagar"), QStringLiteral("Contas a Pagar"),
           QStringLiteral("Buscar por código, fornecedor ou documento"),
           QStringLiteral("PAG_IDPAGAR"), QStringLiteral("PAG_FORRAZAOSOCIAL"),
           QStringLiteral("Fornecedor"), QStringLiteral("PAG_NUMDOCUMENTO"),
           QStringLiteral("PAG_SITUACAO"), QStringLiteral("PAG_DTVENCIMENTO"), kLoteListaPagar,
           true, kMsgPeriodoInvalidoPagar}) {
    // The order matters: the delegate set below addresses columns 0 (code) and 2 (CNPJ/CPF) by
    // position, so moving either means changing those numbers. The two bank columns are filled by
    // CompletarColunas.
    gridDados->DefinirColunas({{"PAG_IDPAGAR", QString::fromUtf8("Código"), 70},
                               {"PAG_FORRAZAOSOCIAL", QString::fromUtf8("Razão Social"), 220},
                               {"PAG_FORCNPJCPF", QStringLiteral("CNPJ/CPf"), 130},
                               {"PAG_VALOR", QStringLiteral("Valor R$"), 90},
                               {"calc_VlrDescontos", QStringLiteral("Descontos"), 80},
                               {"calc_VlrJuros", QStringLiteral("Juros"), 80},
                               {"calc_VlrTotal", QStringLiteral("Total"), 90},
                               {"calc_Parcelas", QStringLiteral("Parcelas"), 60},
                               {"PAG_NUMDOCUMENTO", QStringLiteral("Documento"), 100},
                               {"PAG_TIPODOCUMENTO", QStringLiteral("Tipo de documento"), 120},
                               {"PAG_DTCADASTRO", QStringLiteral("Cadastro"), 120},
                               {"PAG_DTEMISSAO", QString::fromUtf8("Emissão"), 80},
                               {"PAG_DTVENCIMENTO", QStringLiteral("Vencimento"), 80},
                               {"PAG_DTPAGAMENTO", QStringLiteral("Pagamento"), 80},
                               {"PAG_DTQUITACAO", QString::fromUtf8("Quitação"), 120},
                               {"PAG_HISTORICO", QString::fromUtf8("Histórico"), 200},
                               {"PAG_NTLDESCRICAO", QStringLiteral("Natureza"), 150},
                               {"calc_BancoEmissao", QString::fromUtf8("Banco Emissão"), 100},
                               {"calc_BancoPagamento", QStringLiteral("Banco pagamento"), 180}});
    // The code as 000.000, the supplier's CPF/CNPJ punctuated, the row's colour.
    gridDados->Visao()->setItemDelegate(
        new TDelegadoTitulos(this, *gridDados, 0, 2, [this](int p) { return CorLinha(p); }));
    // Settlement works on several titles at once, while the reversal takes the focused one.
    DefinirSelecaoMultipla(true);

    lbSituacaoAplicada = MontarLegendaFiltro("lbSituacaoAplicada");

    // The filter of the titles at the top of the filter panel.
    cbFornecedor = MontarFiltro(
        {"pnFiltroPagar",
         {QStringLiteral("Todas"), QStringLiteral("Abertas"), QStringLiteral("Liquidadas"),
          QStringLiteral("Vencidas")},
         {QStringLiteral("Data de Cadastro"), QStringLiteral("Data de Emissao"),
          QString::fromUtf8("Data de Liquidação"), QStringLiteral("Data de Vencimento")},
         QStringLiteral("Data inicial"),
         QStringLiteral("Data final"),
         QStringLiteral("Fornecedor"),
         QStringLiteral("Documento"),
         "cbFornecedor",
         QString(),
         kLimiteDocumentoTituloPagar});

    btnEstornar = new QAction(QString::fromUtf8("Estornar lançamento"), this);
    btnEstornar->setObjectName(QStringLiteral("btnEstornar"));
    btnEstornar->setToolTip(QString::fromUtf8("Estornar lançamento"));
    btnEstornar->setStatusTip(
        QString::fromUtf8("Inicia o estorno do lançamento a pagar selecionado."));
    cad_Baixar = new QAction(QString::fromUtf8("Baixar títulos"), this);
    cad_Baixar->setObjectName(QStringLiteral("cad_Baixar"));
    cad_Baixar->setToolTip(QString::fromUtf8("Baixar títulos"));
    cad_Baixar->setStatusTip(QString::fromUtf8("Abre a baixa dos títulos a pagar selecionados."));
    cad_Baixar->setShortcut(QKeySequence(Qt::Key_F9));
    // F9 answers only while the focus is in this window or one of its children, so other open
    // windows can use the same key.
    cad_Baixar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut's scope is the widgets that hold the action. Adding it to the window itself
    // covers the grid and the filter, not just the toolbar.
    addAction(cad_Baixar);
    // Both are inserted before cad_Atualizar, which gives the order settle, reverse, refresh.
    BarraFerramenta->insertAction(cad_Atualizar, cad_Baixar);
    BarraFerramenta->insertAction(cad_Atualizar, btnEstornar);
    men_Manutencao->addAction(cad_Baixar);
    men_Manutencao->addAction(btnEstornar);
    // Disabled until AtualizarAcoes finds a focused title in the right situation.
    cad_Baixar->setEnabled(false);
    btnEstornar->setEnabled(false);
    Ligar(cad_Baixar, &TfrmContaPManutencao::cad_BaixarClick);
    Ligar(btnEstornar, &TfrmContaPManutencao::btnEstornarClick);
    // The situation can differ from row to row, so the actions are worked out again on each change
    // of focus.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

// Runs while FControle still exists; the member is destroyed after this body and before the base
// class. The destructor has to be defined here, where TControleTituloPagar is a complete type,
// because the header only declares it and unique_ptr needs the full type to delete it.
TfrmContaPManutencao::~TfrmContaPManutencao() {
    AdotarControleCadastro(nullptr);
}

// NovoClick, EditarClick and ExcluirClick use FControle without testing it, so this must run
// before any of them. The callback lets the control reload the list on the title it names.
void TfrmContaPManutencao::PrepararAbertura(framework::TPermissoesCadastroSimples Permissoes) {
    FControle = std::make_unique<TControleTituloPagar>(*this, Permissoes,
                                                       [this](qint64 t) { Recarregar(t); });
}

void TfrmContaPManutencao::AplicarPeriodoPadrao(const QDate& Inicio, const QDate& Fim) {
    // By registration date.
    TFiltroTitulosPagar f;
    f.TipoData = 0;
    f.Fim = Fim;
    f.Inicio = Inicio;
    AplicarFiltro(f);
}

// A filter left at its default values stands for every title.
void TfrmContaPManutencao::AplicarFiltroTodos() {
    AplicarFiltro(TFiltroTitulosPagar{});
}

TfrmContaPManutencao* TfrmContaPManutencao::AbrirPeloMenu(QWidget* Dono) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmContaPManutencao>(Dono,
                                                                                kMenuContasPagar);
}

// Returns null when the window was not opened, so callers must test the result before using it.
TfrmContaPManutencao* TfrmContaPManutencao::AbrirNoTitulo(
    QWidget* Dono, framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
    qint64 Titulo) {
    auto* janela = AbrirJanela<TfrmContaPManutencao>(Dono, Permissoes, PodeExportar);
    if (janela)
        janela->PosicionarNoTitulo(Titulo);
    return janela;
}

// Must run before the first batch is read, because CompletarColunas takes the names from Bancos
// and Contas. Without them a bank would show blank and an account only its code.
void TfrmContaPManutencao::CarregarListas() {
    CarregarListasTituloPagar(&Fornecedores, Naturezas, &Documentos, &Bancos, false);
    // Needed only for the call, which returns natures and accounts together; just Contas is kept.
    platform::db::MemoryTable naturezasBaixa;
    CarregarNaturezasContasBaixa(naturezasBaixa, Contas, true, true);
    PreencherListaCodigos(*cbFornecedor, Fornecedores, "FOR_IDFORNECEDOR", "FOR_RAZAOSOCIAL");
    PreencherListaCodigos(*cbNatureza, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
    PreencherListaCodigos(*cbTipoDocumento, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
}

// Today's date is taken on each call, so a list left open past midnight colours overdue titles by
// the new day.
QColor TfrmContaPManutencao::CorLinha(int Posicao) const {
    return CorTitulo(Posicao, false, QDate::currentDate());
}

// Changes the given table, not the window. It can run again on the same table, since the two bank
// fields are added only when missing.
void TfrmContaPManutencao::CompletarColunas(platform::db::MemoryTable& Tabela) const {
    CalcularListaTitulosPagar(Tabela);
    for (const char* campo : {"calc_BancoEmissao", "calc_BancoPagamento"})
        if (Tabela.FieldIndex(QLatin1String(campo)) < 0) {
            platform::db::MemoryField f;
            f.name = QLatin1String(campo);
            Tabela.AddField(f);
        }
    // The account a settlement paid from, as nickname / branch / number.
    QHash<int, QString> contas;
    // The names are indexed by code once, so that each title needs a lookup and not a search
    // through the accounts. The three-text form of arg fills all the places in one pass, so a "%1"
    // inside a nickname stays as it is.
    for (int i = 0; i < Contas.RecordCount(); ++i)
        contas.insert(Contas.ValueAt(i, Coluna(Contas, "ID_BANCO_CONTA")).toInt(),
                      QStringLiteral("%1 / %2 / %3")
                          .arg(VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "BAN_APELIDO"))),
                               VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "AGENCIA"))),
                               VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "NUMERO")))));
    QHash<int, QString> bancos;
    for (int i = 0; i < Bancos.RecordCount(); ++i)
        bancos.insert(Bancos.ValueAt(i, Coluna(Bancos, "BAN_IDBANCO")).toInt(),
                      VariantParaTexto(Bancos.ValueAt(i, Coluna(Bancos, "BAN_APELIDO"))));
    const QString campoEmissao = QStringLiteral("calc_BancoEmissao");
    const QString campoPagamento = QStringLiteral("calc_BancoPagamento");
    // If the query does not bring one of these columns its index is negative, the code counts as 0
    // and the name is left empty.
    const int cEmissao = Coluna(Tabela, "PAG_IDBANCOEMISSAO");
    const int cPagamento = Coluna(Tabela, "PAG_IDBANCOPAGTO");
    // SetValue writes to the current record, so the loop has to move through the table; the
    // position is kept to be restored afterwards.
    const int atual = Tabela.RecNo();
    for (int i = 0; i < Tabela.RecordCount(); ++i) {
        Tabela.MoveTo(i);
        const int banco = cEmissao < 0 ? 0 : Tabela.ValueAt(i, cEmissao).toInt();
        // A bank code that is not in the list leaves the cell empty.
        Tabela.SetValue(campoEmissao, banco > 0 ? bancos.value(banco) : QString());
        const int conta = cPagamento < 0 ? 0 : Tabela.ValueAt(i, cPagamento).toInt();
        // An unknown account shows its code instead: account 7 missing from Contas appears as "7",
        // so the payment can still be traced.
        Tabela.SetValue(campoPagamento,
                        conta > 0 ? contas.value(conta, QString::number(conta)) : QString());
    }
    // A negative position means there was no current record to return to.
    if (atual >= 0)
        Tabela.MoveTo(atual);
    for (const char* campo : {"PAG_VALOR", "PAG_VLRJURO", "PAG_VLRDESCONTO"})
        if (Tabela.FieldIndex(QLatin1String(campo)) >= 0)
            Tabela.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral(",#0.00");
}

// Only the rows of this batch are completed. The result tells the caller whether more titles
// remain to be read.
bool TfrmContaPManutencao::LerLote(platform::db::MemoryTable& Lote, const QString& Condicao,
                                   const QVariantMap& Parametros, int Limite, qint64& Marco) {
    const bool mais = CarregarLoteTitulosPagar(Lote, Condicao, Parametros, Limite, Marco);
    CompletarColunas(Lote);
    return mais;
}

// The applied filter and its labels change only after AplicarCondicao returns. If it throws,
// FFiltro and the captions still describe the previous filter.
void TfrmContaPManutencao::AplicarFiltro(const TFiltroTitulosPagar& Filtro) {
    QVariantMap parametros;
    const QString condicao = MontarCondicaoTitulosPagar(Filtro, QDate::currentDate(), parametros);
    AplicarCondicao(condicao, parametros);
    FFiltro = Filtro;
    lbSituacaoAplicada->setText(LegendaSituacaoPagar(Filtro.Situacao));
    IndicarPeriodoAplicado(Filtro.Inicio, Filtro.Fim);
}

// The panel fills the fields common to titles; the supplier is specific to payables and is copied
// separately.
TFiltroTitulosPagar TfrmContaPManutencao::LerFiltroPainel() const {
    TFiltroTitulosPagar f;
    PainelFiltro().Ler(f);
    f.Fornecedor = PainelFiltro().PessoaLida();
    return f;
}

void TfrmContaPManutencao::AplicarPeriodo() {
    AplicarFiltro(LerFiltroPainel());
}

// Puts back the last filter applied, replacing whatever was typed in the panel and not applied.
void TfrmContaPManutencao::ExibirPeriodoAplicado() {
    PainelFiltro().Exibir(FFiltro, FFiltro.Fornecedor);
}

// True while an editor or an operation tab is open. FControle is tested first because it does not
// exist before PrepararAbertura.
bool TfrmContaPManutencao::Ocupada() const {
    return CadastroExibido() != nullptr || OperacaoExibida() || (FControle && FControle->Aba());
}

// With editing allowed and no tab open, a focused title in situation "A" enables settlement only,
// and one in "L" enables reversal only. Any other situation, or no title, disables both.
void TfrmContaPManutencao::AtualizarAcoes() {
    const qint64 codigo = TituloFocado();
    // The row is read only when a title is focused.
    const QString situacao =
        codigo > 0 ? VariantParaTexto(Lista.Value(QStringLiteral("PAG_SITUACAO"))) : QString();
    AtualizarAcoesCadastro(true, codigo > 0, codigo > 0 && situacao == QLatin1String("A"));
    const bool editar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && !Ocupada();
    cad_Baixar->setEnabled(editar && codigo > 0 && situacao == QLatin1String("A"));
    btnEstornar->setEnabled(editar && codigo > 0 && situacao == QLatin1String("L"));
}

// Closing is refused while the control has something pending; a window without a control can
// close.
bool TfrmContaPManutencao::PodeFechar() const {
    return !(FControle && FControle->Pendente());
}

void TfrmContaPManutencao::NovoClick() {
    if (!OperacaoExibida())
        FControle->Novo();
}

// The number of selected rows goes along with the focused title, so the control can take the
// selection into account.
void TfrmContaPManutencao::EditarClick() {
    if (!OperacaoExibida())
        FControle->Editar(gridDados->QuantidadeSelecionada(), TituloFocado());
}

void TfrmContaPManutencao::ExcluirClick() {
    if (OperacaoExibida())
        return;
    FControle->Excluir(gridDados->QuantidadeSelecionada(), TituloFocado(),
                       VariantParaTexto(Lista.Value(QStringLiteral("PAG_SITUACAO"))));
}

// Opens an operation tab in a fixed order: fill, connect, show, then place over the list. Exibir
// builds its captions from the fields, so Preencher has to come first.
template <class TAba>
void TfrmContaPManutencao::ExibirOperacao(const std::function<void(TAba&)>& Preencher) {
    // Kept now, so that the reload after confirmation returns to this title even if the focus has
    // changed by then.
    const qint64 titulo = TituloFocado();
    auto* aba = new TAba(this);
    try {
        Preencher(*aba);
        // The tab calls this itself once its operation has succeeded, so a refused or failed
        // confirmation leaves it open.
        aba->FAoConfirmar = [this, titulo](TAba*) { FecharOperacao(true, titulo); };
        aba->Exibir();
    } catch (...) {
        // The tab is not on display yet, and as a child of this window it would otherwise stay in
        // memory until the window closed. The error goes on to the caller.
        delete aba;
        throw;
    }
    // Confirming goes to the tab, which decides whether it may close. Cancelling closes it with no
    // title to return to.
    MostrarOperacao(
        aba, [aba] { aba->Confirmar(); }, [this] { FecharOperacao(false, 0); });
}

void TfrmContaPManutencao::cad_BaixarClick() {
    // This method is public and can be called without the action, so the conditions are checked
    // again here.
    if (Ocupada() || !cad_Baixar->isEnabled())
        return;
    const int focada = Lista.RecNo();
    const TSelecaoBaixaPagar s =
        ResumirSelecaoPagar(Lista, gridDados->PosicoesSelecionadas(), focada);
    // With no title to settle, no tab is opened.
    if (s.Quantidade == 0)
        return;
    // Capturing the summary by reference works because ExibirOperacao calls Preencher before it
    // returns; a function kept for later would need a copy.
    ExibirOperacao<TfrmTituloBaixa>([&s](TfrmTituloBaixa& aba) {
        aba.FTipo = QStringLiteral("PAGAR");
        aba.FRegistros = s.Registros;
        aba.FQtdeRegistros = s.Quantidade;
        aba.FValorPrincipal = s.Principal;
        aba.FValorJuros = s.Juros;
        aba.FValorDescontos = s.Descontos;
        aba.FValorTotal = s.Total;
        aba.FIDNatLancamento = s.Natureza;
        aba.FDataVencimento = s.Vencimento;
    });
}

// Works on the focused title alone, whatever else is selected.
void TfrmContaPManutencao::btnEstornarClick() {
    if (Ocupada() || !btnEstornar->isEnabled())
        return;
    ExibirOperacao<TfrmContaPEstorno>([this](TfrmContaPEstorno& aba) {
        aba.NumeroLancamento = TituloFocado();
        // The amount reversed is the calculated total shown in the grid, not the title's face
        // value in PAG_VALOR.
        aba.ValorEstornado = VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrTotal")));
        aba.Quitacao = VariantParaData(Lista.Value(QStringLiteral("PAG_DTQUITACAO")));
    });
}

}  // namespace finance
