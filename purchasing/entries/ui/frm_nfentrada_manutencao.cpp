/*
 * Window for maintaining purchase entries: a filtered list on top, the items of the focused entry
 * below, and commands to edit, close, return, delete, print, export and import. CarregarLista
 * fills Lista from a filter and ends in AtualizarAcoes, which sets the commands by the focused
 * entry's situation and loads its items; moving the focus runs the same step. FFiltrosEspecificos
 * holds the filters applied in the panel, while FFiltroAtual holds those behind the rows on
 * screen, which may include a quick search. While FEditor is set an editor is open, and the
 * commands that change entries stay off. Abrir must run before the window is first shown, because
 * the first showEvent reads the dates it fills in and loads the list.
 */
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/programa_irmao.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/core/gravacao_nfentrada.h"
#include "purchasing/entries/core/retorno_nfentrada.h"
#include "purchasing/entries/store/consultas_item_nfentrada.h"
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"
#include "purchasing/entries/ui/frm_rel_nf_conferencia.h"
#include "purchasing/entries/ui/frm_show_erros.h"
#include "purchasing/entries/ui/relatorios_itens_nfentrada.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

namespace purchasing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// The accessors from here down each keep one function-local static, created on first use and
// returned by reference so that the Definir functions can assign to it. The value is shared by all
// windows of this class, and an empty function means that none was registered, which callers test
// before calling.
TfrmNFEntradaManutencao::TVisualizarDanfe& VisualizarDanfe() {
    static TfrmNFEntradaManutencao::TVisualizarDanfe f;
    return f;
}
TfrmNFEntradaManutencao::TAbrirRelatorio& AbrirRelatorio() {
    static TfrmNFEntradaManutencao::TAbrirRelatorio f;
    return f;
}
TfrmNFEntradaManutencao::TIniciarPrograma& IniciarPrograma() {
    static TfrmNFEntradaManutencao::TIniciarPrograma f;
    return f;
}
TfrmNFEntradaManutencao::TEscolherArquivo& EscolherArquivo() {
    static TfrmNFEntradaManutencao::TEscolherArquivo f;
    return f;
}
// Used only when looking for a received XML on disk; while it is empty, framework::PastaPrograma()
// is used instead. Starting the import program does not go through this folder.
QString& PastaProgramaNotas() {
    static QString p;
    return p;
}

const QString kTituloBusca = QStringLiteral("Busca da Nota de Entrada");
const QString kTituloFiltros = QStringLiteral("Filtros da Nota de Entrada");
const QString kProgramaImportacao = QStringLiteral("NFEIMPORT.EXE");

// Null and blank values both come out as an empty string, and padding is trimmed, so that codes
// such as "A" or "F" can be compared exactly.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The index counts from zero in the DefinirColunas call of the constructor, so inserting, removing
// or moving a column before this one means changing it too.
constexpr int kColunaDocumento = 13;  // "CNPJ/CPF" among the list's columns

// The list's texts and colours: the number as 000000000, the supplier's document punctuated,
// cancelled rows grey, closed ones blue.
class TDelegadoNotas : public QStyledItemDelegate {
public:
    // The window is both the Qt parent, which deletes the delegate, and the source of the rows, so
    // the reference stays valid for as long as the delegate is in use.
    TDelegadoNotas(TfrmNFEntradaManutencao& Janela)
        : QStyledItemDelegate(&Janela), FJanela(Janela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const auto* modelo = FJanela.gridDados->Modelo();
        // A view row is not taken to be a record number: the model translates it, and a negative
        // answer leaves the cell with its default look.
        const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
        if (registro < 0)
            return;
        const platform::db::MemoryTable& t = FJanela.Lista;
        // Reads by record number with ValueAt, not through the current record as NotaFocada does,
        // so painting a row never depends on or moves the focus. A field absent from the table
        // gives a null value, which Texto turns into an empty string.
        const auto valor = [&](const char* nome) {
            const int f = t.FieldIndex(QLatin1String(nome));
            return f < 0 ? QVariant() : t.ValueAt(registro, f);
        };
        if (Indice.column() == kColunaDocumento)
            Opcao->text = platform::fxutil::FormatarCPFouCNPJ(Texto(valor("FOR_CNPJCPF")));
        // Cancelled is tested first, so an entry that is both cancelled and closed is shown grey,
        // not blue.
        if (Texto(valor("NFE_CANCELADO")) == QLatin1String("S"))
            Opcao->palette.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
        else if (Texto(valor("NFE_SITUACAO")) == QLatin1String("F"))
            Opcao->palette.setColor(QPalette::Text, QColor(0x15, 0x4F, 0xA8));
    }

private:
    TfrmNFEntradaManutencao& FJanela;
};

// Actions start disabled. Those that depend on the focused entry are switched on by
// AtualizarAcoes, and the others at the end of the constructor's menu setup.
QAction* Acao(QWidget* Dono, const char* Nome, const QString& Texto) {
    auto* a = new QAction(Texto, Dono);
    a->setObjectName(QLatin1String(Nome));
    a->setToolTip(Texto);
    a->setEnabled(false);
    return a;
}

}  // namespace

void TfrmNFEntradaManutencao::DefinirVisualizacaoDanfe(TVisualizarDanfe Visualizar) {
    VisualizarDanfe() = std::move(Visualizar);
}
void TfrmNFEntradaManutencao::DefinirAberturaRelatorio(TAbrirRelatorio Abrir) {
    AbrirRelatorio() = std::move(Abrir);
}
void TfrmNFEntradaManutencao::DefinirInicioPrograma(TIniciarPrograma Iniciar) {
    IniciarPrograma() = std::move(Iniciar);
}
void TfrmNFEntradaManutencao::DefinirEscolhaArquivo(TEscolherArquivo Escolher) {
    EscolherArquivo() = std::move(Escolher);
}
void TfrmNFEntradaManutencao::DefinirPastaPrograma(const QString& Pasta) {
    PastaProgramaNotas() = Pasta;
}

TfrmNFEntradaManutencao::TfrmNFEntradaManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmNFEntradaManutencao"));
    setWindowTitle(QString::fromUtf8("Manutenção da Digitação de Notas Fiscais"));
    // The order here is the column order of the grid; TDelegadoNotas finds the CNPJ/CPF column by
    // its position, 13.
    gridDados->DefinirColunas(
        {{"NFE_IDNFENTRADA", QString::fromUtf8("Código"), 60},
         {"NFE_CANCELADO", QStringLiteral("Canc."), 40},
         {"NFE_IDTIPODOCUMENTO", QStringLiteral("Mod."), 40},
         {"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 80},
         {"NFE_DTENTRADA", QStringLiteral("Entrada"), 80},
         {"NFE_NUMERO", QString::fromUtf8("Número"), 80},
         {"NFE_VLRPRODUTO", QStringLiteral("Produtos"), 90},
         {"NFE_VLRNOTAFISCAL", QStringLiteral("Total"), 90},
         {"NFE_VLRBASEICMS", QStringLiteral("Base ICMS"), 90},
         {"NFE_VLRICMS", QStringLiteral("ICMS"), 80},
         {"NFE_VLRBASEICMSST", QStringLiteral("Base ICMS ST"), 90},
         {"NFE_VLRICMSST", QStringLiteral("ICMS ST"), 80},
         {"FOR_RAZAOSOCIAL", QStringLiteral("Fornecedor"), 220},
         {"FOR_CNPJCPF", QStringLiteral("CNPJ/CPF"), 130},
         {"NFE_SITUACAO", QString::fromUtf8("Situação"), 60},
         {"NFE_NATUREZAOPERACAO", QString::fromUtf8("Natureza da Operação"), 200}});
    gridDados->Visao()->setItemDelegate(new TDelegadoNotas(*this));

    // The items of the focused entry below the list, and the legend.
    gridItens = new platform::ui::TGradeDados(qryBuscaItens, this);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->DefinirColunas({{"ID_ITEM", QStringLiteral("Item"), 40},
                               {"ID_PRODUTO", QString::fromUtf8("Produto"), 60},
                               {"PROD_DESCRICAO", QString::fromUtf8("Descrição"), 260},
                               {"PROD_IDUNIDADE", QStringLiteral("Un."), 40},
                               {"QUANTIDADE", QStringLiteral("Quantidade"), 80},
                               {"VLR_UNITARIO", QStringLiteral("Unitário"), 80},
                               {"VALOR_TOTAL", QStringLiteral("Total"), 90},
                               {"CALC_VLSUGESTAO", QString::fromUtf8("Preço sugerido"), 90},
                               {"PROD_VLRUNITARIO", QString::fromUtf8("Preço atual"), 90}});
    lbLegenda = new QLabel(QString::fromUtf8("Abertas   <font color='#154FA8'>Fechadas</font>   "
                                             "<font color='#808080'>Canceladas</font>"),
                           this);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) {
        // The grid's position is read before it moves, because adding it to the splitter takes it
        // out of this layout. The splitter goes in at that same position, so the widgets above and
        // below keep their places, and the legend follows directly after it.
        const int i = raiz->indexOf(gridDados);
        auto* divisor = new QSplitter(Qt::Vertical, this);
        divisor->setObjectName(QStringLiteral("spItens"));
        raiz->insertWidget(i < 0 ? 0 : i, divisor, 1);
        divisor->addWidget(gridDados);
        divisor->addWidget(gridItens);
        // Spare height is shared three to two between entries and items.
        divisor->setStretchFactor(0, 3);
        divisor->setStretchFactor(1, 2);
        raiz->insertWidget(raiz->indexOf(divisor) + 1, lbLegenda);
    }

    // The filter panel: supplier, period by entry or emission date, situation.
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroNotas"));
    auto* g = new QGridLayout(filtro);
    g->setContentsMargins(0, 0, 0, 0);
    cbFornecedor = new registrations::TLookupCodigo(filtro);
    cbFornecedor->setObjectName(QStringLiteral("cbFornecedor"));
    cbFornecedor->setMinimumWidth(240);
    auto* lbFornecedor = new QLabel(QStringLiteral("Fornecedor"), filtro);
    lbFornecedor->setBuddy(cbFornecedor);
    g->addWidget(lbFornecedor, 0, 0);
    g->addWidget(cbFornecedor, 0, 1, 1, 3);
    // Radio buttons exclude each other among those with the same parent, so the period type and
    // the situation need separate group boxes to remain independent choices.
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), filtro);
    auto* lp = new QGridLayout(periodo);
    rbDataEntrada = new QRadioButton(QStringLiteral("Data Entrada"), periodo);
    rbDataEntrada->setObjectName(QStringLiteral("rbDataEntrada"));
    rbDataEntrada->setChecked(true);
    rbDataEmissao = new QRadioButton(QString::fromUtf8("Data Emissão"), periodo);
    rbDataEmissao->setObjectName(QStringLiteral("rbDataEmissao"));
    edInicio = new platform::ui::TEditorData(periodo);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(periodo);
    edFim->setObjectName(QStringLiteral("edFim"));
    lp->addWidget(rbDataEntrada, 0, 0);
    lp->addWidget(rbDataEmissao, 0, 1);
    lp->addWidget(edInicio, 1, 0);
    lp->addWidget(new QLabel(QString::fromUtf8("até"), periodo), 1, 1);
    lp->addWidget(edFim, 1, 2);
    g->addWidget(periodo, 1, 0, 1, 4);
    auto* situacao = new QGroupBox(QString::fromUtf8("Situação :"), filtro);
    auto* ls = new QHBoxLayout(situacao);
    rbTodas = new QRadioButton(QStringLiteral("Todas"), situacao);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbAbertas = new QRadioButton(QStringLiteral("Abertas"), situacao);
    rbAbertas->setObjectName(QStringLiteral("rbAbertas"));
    rbFechadas = new QRadioButton(QStringLiteral("Fechadas"), situacao);
    rbFechadas->setObjectName(QStringLiteral("rbFechadas"));
    rbTodas->setChecked(true);
    ls->addWidget(rbTodas);
    ls->addWidget(rbAbertas);
    ls->addWidget(rbFechadas);
    g->addWidget(situacao, 2, 0, 1, 4);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);

    // The entry's commands, in the toolbar and the maintenance menu.
    btnFecharNota = Acao(this, "btnFecharNota", QStringLiteral("Fechar Nota Fiscal"));
    btnRetornarNota = Acao(this, "btnRetornarNota", QStringLiteral("Retornar Nota Fiscal"));
    btnVisualizarDanfe = Acao(this, "btnVisualizarDanfe", QStringLiteral("Visualizar Danfe"));
    btnSalvarXML = Acao(this, "btnSalvarXML", QStringLiteral("Salvar XML"));
    btnEtiquetaGondola = Acao(this, "btnEtiquetaGondola", QString::fromUtf8("Etiqueta de gôndola"));
    btnPrecificacao = Acao(this, "btnPrecificacao", QString::fromUtf8("Precificação"));
    btnRelConferencia =
        Acao(this, "btnRelConferencia", QString::fromUtf8("Relatório de conferência"));
    btnConferenciaLancamentos =
        Acao(this, "btnConferenciaLancamentos", QString::fromUtf8("Conferência dos Lançamentos"));
    btnApuracaoICMS = Acao(this, "btnApuracaoICMS", QString::fromUtf8("Apuração do ICMS"));
    btnImportarNFe = Acao(this, "btnImportarNFe", QStringLiteral("Importar NF-e"));
    // Each insertion goes directly before cad_Atualizar, so the buttons appear in the order listed
    // here, with the import last before the refresh button.
    for (QAction* a : {btnFecharNota, btnRetornarNota, btnVisualizarDanfe, btnSalvarXML})
        BarraFerramenta->insertAction(cad_Atualizar, a);
    BarraFerramenta->insertAction(cad_Atualizar, btnImportarNFe);
    for (QAction* a :
         {btnFecharNota, btnRetornarNota, btnVisualizarDanfe, btnSalvarXML, btnImportarNFe})
        men_Manutencao->addAction(a);
    auto* relatorios = men_Utilitario->addMenu(QString::fromUtf8("Relatórios"));
    for (QAction* a : {btnEtiquetaGondola, btnPrecificacao, btnRelConferencia,
                       btnConferenciaLancamentos, btnApuracaoICMS})
        relatorios->addAction(a);
    // These four do not depend on the focused entry. AtualizarAcoes leaves them alone, so they
    // stay enabled even when the list is empty.
    for (QAction* a :
         {btnRelConferencia, btnConferenciaLancamentos, btnApuracaoICMS, btnImportarNFe})
        a->setEnabled(true);
    // Command handlers may throw: an exception must not escape from a slot into Qt's event loop,
    // so it ends here as an error message. EAbort is caught ahead of the general handler and shows
    // nothing.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const framework::EAbort&) {
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // Ties an action to a member function with the guard above around it. The guard is captured by
    // value because the connection outlives the constructor.
    const auto ligar = [this, executar](QAction* a, void (TfrmNFEntradaManutencao::*m)()) {
        connect(a, &QAction::triggered, this,
                [this, executar, m] { executar([this, m] { (this->*m)(); }); });
    };
    ligar(btnFecharNota, &TfrmNFEntradaManutencao::FecharNotaClick);
    ligar(btnRetornarNota, &TfrmNFEntradaManutencao::RetornarNotaClick);
    ligar(btnVisualizarDanfe, &TfrmNFEntradaManutencao::VisualizarDanfeClick);
    ligar(btnSalvarXML, &TfrmNFEntradaManutencao::SalvarXMLClick);
    ligar(btnEtiquetaGondola, &TfrmNFEntradaManutencao::EtiquetaGondolaClick);
    ligar(btnPrecificacao, &TfrmNFEntradaManutencao::PrecificacaoClick);
    ligar(btnRelConferencia, &TfrmNFEntradaManutencao::RelatorioConferenciaClick);
    ligar(btnConferenciaLancamentos, &TfrmNFEntradaManutencao::ConferenciaLancamentosClick);
    ligar(btnApuracaoICMS, &TfrmNFEntradaManutencao::ApuracaoICMSClick);
    ligar(btnImportarNFe, &TfrmNFEntradaManutencao::ImportarNFeClick);
    // Each change of the focused row re-evaluates the commands and, through AtualizarAcoes, the
    // items below.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

// The control object adopted in Abrir was built on a reference to this window, so it is dropped
// here, while the members of this class still exist, and not left to the base destructor.
TfrmNFEntradaManutencao::~TfrmNFEntradaManutencao() {
    AdotarControleCadastro(nullptr);
}

// Prepares the window but does not query the entries; that waits for the first showEvent. The base
// call comes first, then title, control object, export and search are set for this window.
void TfrmNFEntradaManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                    bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Manutenção da Digitação de Notas Fiscais"));
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmNFEntradaManutencao>>(*this));
    ConfigurarExportacao(windowTitle(), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número da nota"),
        {framework::TCampoBusca::Criar(QStringLiteral("NFE_NUMERO"), QString::fromUtf8("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true)},
        false, true, [this](const QString& texto, const QStringList&) { BuscaRapida(texto); });
    // The suggested period ends today and starts where InicioPeriodoPadrao puts it for today's
    // date. The framework works with TDateTime values, hence the conversion there and back.
    const QDate hoje = QDate::currentDate();
    edFim->DefinirData(hoje);
    edInicio->DefinirData(platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje))));
    // Without the supplier list the window can still be used, so a failure is only shown as a
    // status and the opening goes on.
    try {
        CarregarFornecedoresNFEntrada(Fornecedores, FDefinicao);
        cbFornecedor->Carregar(Fornecedores);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    AtualizarAcoes();
}

void TfrmNFEntradaManutencao::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaManutencao::showEvent(evento);
    // Qt sends a show event each time the window reappears. Without this flag, each return to it
    // would reset the situation filter and reload the list.
    if (!FPrimeiraExibicao)
        return;
    FPrimeiraExibicao = false;
    // Restores the situation saved by AplicarFiltrosClick: "A" for open, "F" for closed. Other
    // text, including the saved "T" and an empty setting, selects all.
    const QString s = framework::ConfigINI().Entradas().ExibirSituacao().trimmed().toUpper();
    (s == QLatin1String("A")   ? rbAbertas
     : s == QLatin1String("F") ? rbFechadas
                               : rbTodas)
        ->setChecked(true);
    // The suggested dates become part of the specific filters, but FPeriodoAplicado is not set
    // here. BuscaRapida relies on that to tell a suggested period from one the user applied.
    FFiltrosEspecificos = LerFiltrosTela();
    AtualizarBotaoFiltros();
    try {
        CarregarLista(FFiltrosEspecificos);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Reads the controls only and validates nothing: dates may be invalid or in reverse order, and
// AplicarFiltrosClick checks them. When neither the open nor the closed button is checked, the
// result is all situations.
TFiltroManutencaoNFEntrada TfrmNFEntradaManutencao::LerFiltrosTela() const {
    TFiltroManutencaoNFEntrada f;
    f.Fornecedor = cbFornecedor->CodigoInteiro();
    f.Inicio = edInicio->Data();
    f.Fim = edFim->Data();
    f.Periodo =
        rbDataEmissao->isChecked() ? TPeriodoNFEntrada::peEmissao : TPeriodoNFEntrada::peEntrada;
    f.Situacao = rbAbertas->isChecked()    ? TSituacaoListaNFEntrada::slAbertas
                 : rbFechadas->isChecked() ? TSituacaoListaNFEntrada::slFechadas
                                           : TSituacaoListaNFEntrada::slTodas;
    return f;
}

// The reverse of LerFiltrosTela. A supplier code of 0 or less means no supplier and clears the
// selection.
void TfrmNFEntradaManutencao::ExibirFiltrosNoPainel(const TFiltroManutencaoNFEntrada& f) {
    cbFornecedor->Selecionar(f.Fornecedor > 0 ? QVariant(f.Fornecedor) : QVariant());
    edInicio->DefinirData(f.Inicio);
    edFim->DefinirData(f.Fim);
    (f.Periodo == TPeriodoNFEntrada::peEmissao ? rbDataEmissao : rbDataEntrada)->setChecked(true);
    (f.Situacao == TSituacaoListaNFEntrada::slAbertas    ? rbAbertas
     : f.Situacao == TSituacaoListaNFEntrada::slFechadas ? rbFechadas
                                                         : rbTodas)
        ->setChecked(true);
}

// Looks at the panel's filters, not at FFiltroAtual, so a quick search by number alone does not
// change the caption. A period counts only with both ends: a start date with no end, no supplier
// and all situations still reads "Filtros".
void TfrmNFEntradaManutencao::AtualizarBotaoFiltros() {
    const TFiltroManutencaoNFEntrada& f = FFiltrosEspecificos;
    const bool ativos = f.Fornecedor > 0 || (f.Inicio.isValid() && f.Fim.isValid()) ||
                        f.Situacao != TSituacaoListaNFEntrada::slTodas;
    btFiltros->setText(ativos ? QStringLiteral("Filtros ativos") : QStringLiteral("Filtros"));
}

void TfrmNFEntradaManutencao::CarregarLista(const TFiltroManutencaoNFEntrada& Filtro,
                                            int Posicionar) {
    // The query fills a separate table first. If it throws, Lista, FFiltroAtual and the rows on
    // screen stay as they were; only after success are the fields and rows copied into the table
    // that the grid shows.
    platform::db::MemoryTable nova;
    ConsultarListaNFEntrada(nova, Filtro, FDefinicao);
    Lista.Close();
    Lista.Clear();
    for (int i = 0; i < nova.FieldCount(); ++i)
        Lista.AddField(nova.FieldDef(i));
    Lista.Open();
    for (int r = 0; r < nova.RecordCount(); ++r) {
        QVariantList linha;
        for (int i = 0; i < nova.FieldCount(); ++i)
            linha << nova.ValueAt(r, i);
        Lista.Append(linha);
    }
    // Recorded only once the rows are in place, so that later reloads repeat the filter actually
    // shown. Callers may pass FFiltroAtual itself as Filtro, so Lista can be refilled without
    // changing this value.
    FFiltroAtual = Filtro;
    IndicarPeriodoAplicado(Filtro.Inicio, Filtro.Fim);
    AtualizarBotaoFiltros();
    // The fields were just created again from the query's definitions, so the display formats have
    // to be set after every load. They change the text only: entry 4521 is displayed as 000004521
    // and its value stays 4521.
    for (const char* campo : {"NFE_VLRPRODUTO", "NFE_VLRNOTAFISCAL", "NFE_VLRBASEICMS",
                              "NFE_VLRICMS", "NFE_VLRBASEICMSST", "NFE_VLRICMSST"})
        if (Lista.FieldIndex(QLatin1String(campo)) >= 0)
            Lista.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral(",#0.00");
    if (Lista.FieldIndex(QStringLiteral("NFE_NUMERO")) >= 0)
        Lista.FieldDefRef(QStringLiteral("NFE_NUMERO")).displayFormat = QStringLiteral("000000000");
    Lista.First();
    // Puts the focus back on the given entry after a reload. The default position is the first
    // record, and a value of 0 or less skips the search.
    if (Posicionar > 0)
        Lista.Locate({QStringLiteral("NFE_IDNFENTRADA")}, {Posicionar});
    gridDados->Recarregar();
    // NotaFocada returns 0 when nothing is focused and a key otherwise, so -1 matches neither.
    // AtualizarItens must therefore query again, even when the same entry is focused, since its
    // items may have changed.
    FNotaDosItens = -1;
    AtualizarAcoes();
}

// Gives 0 when the table is closed, empty or has no current record, so callers need only test for
// a value above 0 before they read other fields of Lista.
int TfrmNFEntradaManutencao::NotaFocada() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("NFE_IDNFENTRADA")).toInt();
}

QString TfrmNFEntradaManutencao::Situacao() const {
    return NotaFocada() > 0 ? Texto(Lista.Value(QStringLiteral("NFE_SITUACAO"))) : QString();
}

void TfrmNFEntradaManutencao::AtualizarItens() {
    const int nota = NotaFocada();
    // Focus events and explicit refreshes can arrive several times for one entry; the items are
    // queried only when the entry differs from the last one loaded. CarregarLista resets the
    // marker to force a new query.
    if (nota == FNotaDosItens)
        return;
    FNotaDosItens = nota;
    try {
        CarregarItensNFEntrada(qryBuscaItens, nota, FDefinicao);
        // Prices with two decimals (a suggestion of 120,012 reads 120,01), the unit cost with
        // the four it is typed with.
        for (const char* campo : {"VALOR_TOTAL", "CALC_VLSUGESTAO", "PROD_VLRUNITARIO"}) {
            const int i = qryBuscaItens.FieldIndex(QLatin1String(campo));
            if (i >= 0)
                qryBuscaItens.FieldDefRef(i).displayFormat = QStringLiteral(",#0.00");
        }
        const int unitario = qryBuscaItens.FieldIndex(QStringLiteral("VLR_UNITARIO"));
        if (unitario >= 0)
            qryBuscaItens.FieldDefRef(unitario).displayFormat = QStringLiteral(",#0.0000");
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    gridItens->Recarregar();
}

void TfrmNFEntradaManutencao::AtualizarAcoes() {
    const int nota = NotaFocada();
    const QString s = Situacao();
    // An open editor blocks closing, returning, editing and deleting. Viewing the DANFE, saving
    // the XML and the item reports do not test it, since they only read the entry.
    const bool livre = !FEditor;
    // Any focused entry can be opened in the editor, whatever its situation, while the last
    // condition asks for an open one, as ExcluirClick does.
    AtualizarAcoesCadastro(true, livre && nota > 0, livre && s == QLatin1String("A"));
    btnFecharNota->setEnabled(livre && s == QLatin1String("A"));
    btnRetornarNota->setEnabled(livre && s == QLatin1String("F"));
    // The test for a focused entry comes first in these conditions, so the fields of Lista are not
    // read when there is no current record.
    btnVisualizarDanfe->setEnabled(nota > 0 &&
                                   Texto(Lista.Value(QStringLiteral("NFE_IDTIPODOCUMENTO"))) ==
                                       QLatin1String("55"));
    btnSalvarXML->setEnabled(nota > 0 && Lista.Value(QStringLiteral("TEM_XML")).toInt() == 1);
    btnEtiquetaGondola->setEnabled(nota > 0);
    btnPrecificacao->setEnabled(nota > 0);
    AtualizarItens();
}

void TfrmNFEntradaManutencao::BuscaRapida(const QString& Texto) {
    int numero = 0;
    const QString erro = ValidarBuscaRapidaNFEntrada(Texto, numero);
    if (!erro.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloBusca, erro);
        return;
    }
    // Starts from the panel's filters, not from the last search, so one number never adds to
    // another. The result goes to CarregarLista but not to FFiltrosEspecificos; when the number is
    // 0, the list is loaded with the panel's filters alone.
    TFiltroManutencaoNFEntrada f = FFiltrosEspecificos;
    f.Numero = numero;
    // A period that was only suggested must not hide the entry looked for: searching for 4521 just
    // after opening covers all dates. Once the user has applied both dates in the panel, they stay
    // in force for the search as well.
    if (numero > 0 && !FPeriodoAplicado) {
        f.Inicio = {};
        f.Fim = {};
    }
    try {
        CarregarLista(f);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Busca"), platform::db::ErrorText(e));
    }
}

void TfrmNFEntradaManutencao::AlternarFiltrosClick() {
    // The panel is refilled just before it opens, so values typed earlier but never applied are
    // replaced by the filters in force.
    if (!pnFiltros->isVisible())
        ExibirFiltrosNoPainel(FFiltrosEspecificos);
    framework::TfrmBasicaManutencao::AlternarFiltrosClick();
}

// Resets the controls and does not assign FFiltrosEspecificos here; AplicarFiltrosClick is where
// the values of the panel take effect.
void TfrmNFEntradaManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    cbFornecedor->Selecionar(QVariant());
    edInicio->Limpar();
    edFim->Limpar();
    rbDataEntrada->setChecked(true);
    rbTodas->setChecked(true);
}

void TfrmNFEntradaManutencao::AplicarFiltrosClick() {
    const TFiltroManutencaoNFEntrada f = LerFiltrosTela();
    // The order is checked only when both dates are given. Equal dates pass, giving a period of
    // one day.
    if (f.Fim.isValid() && f.Inicio.isValid() && f.Fim < f.Inicio) {
        TMensagemControl::ShowAviso(
            kTituloFiltros,
            QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));
        edInicio->setFocus();
        return;
    }
    try {
        CarregarLista(f);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Busca"), platform::db::ErrorText(e));
        return;
    }
    const char* situacao = f.Situacao == TSituacaoListaNFEntrada::slAbertas    ? "A"
                           : f.Situacao == TSituacaoListaNFEntrada::slFechadas ? "F"
                                                                               : "T";
    // Everything from here on follows a successful load, so a failed query neither saves the
    // situation nor replaces the specific filters, and the panel stays open for another try. The
    // situation is the one filter saved here; the dates and supplier are not.
    framework::ConfigINI().Entradas().SetExibirSituacao(QLatin1String(situacao));
    FFiltrosEspecificos = f;
    FPeriodoAplicado = f.Inicio.isValid() && f.Fim.isValid();
    // CarregarLista already refreshed the caption, but before FFiltrosEspecificos received the new
    // values, so it is refreshed again.
    AtualizarBotaoFiltros();
    pnFiltros->hide();
}

void TfrmNFEntradaManutencao::AtualizarClick() {
    if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja atualizar os dados?")) !=
        framework::mrYes)
        return;
    // Repeats FFiltroAtual, so the result of a quick search is kept on refresh. The focused key is
    // read before the call, because the load clears the table it comes from.
    CarregarLista(FFiltroAtual, NotaFocada());
}

void TfrmNFEntradaManutencao::NovoClick() {
    if (FEditor || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    // A key of 0 asks the editor for a new entry.
    AbrirEditor(0);
}

void TfrmNFEntradaManutencao::EditarClick() {
    if (FEditor || NotaFocada() <= 0)
        return;
    AbrirEditor(NotaFocada());
}

void TfrmNFEntradaManutencao::AbrirEditor(int Nota) {
    auto* editor =
        new TfrmNFEntradaCadastro(this, Nota, framework::UsuarioSessao().Nome(), FDefinicao);
    // Set before the editor is shown, so that the save and cancel callbacks find it. If showing it
    // fails, the catch below clears the pointer and deletes the editor, otherwise the window would
    // stay blocked by an editor nobody can see.
    FEditor = editor;
    // Nothing is done through this callback; GravarEditor reloads the list itself with the key
    // that Gravar returns.
    editor->DefinirAoGravar([](int) {});
    try {
        MostrarCadastro(
            editor, [this] { GravarEditor(); }, [this] { CancelarEditor(); });
    } catch (...) {
        FEditor = nullptr;
        delete editor;
        throw;
    }
    AtualizarAcoes();
}

void TfrmNFEntradaManutencao::GravarEditor() {
    TfrmNFEntradaCadastro* editor = FEditor;
    if (!editor)
        return;
    int nota = 0;
    // A failure of any kind leaves the editor open with what was typed. An abort shows nothing, an
    // indeterminate save shows its own message, and other errors go to the editor's validation
    // notice.
    try {
        nota = editor->Gravar();
    } catch (const framework::EAbort&) {
        return;
    } catch (const EGravacaoNFEntradaIndeterminada& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Gravação da nota"), e.Mensagem());
        return;
    } catch (const std::exception& e) {
        editor->AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    if (nota <= 0)
        return;
    // The pointer is cleared before the reload because CarregarLista ends in AtualizarAcoes, which
    // would keep the commands disabled while FEditor is set. The saved entry is then focused, if
    // the current filter includes it.
    FEditor = nullptr;
    EncerrarCadastro();
    try {
        CarregarLista(FFiltroAtual, nota);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// The list is not reloaded, since nothing was saved; only the commands are re-evaluated, after
// FEditor has been cleared.
void TfrmNFEntradaManutencao::CancelarEditor() {
    FEditor = nullptr;
    EncerrarCadastro();
    AtualizarAcoes();
}

// An open editor keeps the window from closing; it has to be saved or cancelled first.
bool TfrmNFEntradaManutencao::PodeFechar() const {
    return !FEditor && framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmNFEntradaManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

void TfrmNFEntradaManutencao::ExcluirClick() {
    const int nota = NotaFocada();
    if (FEditor || nota <= 0 || Situacao() != QLatin1String("A") ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja excluir a nota selecionada?"),
                                          framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // The situation tested above comes from the loaded list and may be out of date, so the
    // deletion reports whether the entry was still open. The list is reloaded in either case.
    if (!ExcluirNFEntradaAberta(nota, FDefinicao))
        TMensagemControl::ShowAviso(
            QString::fromUtf8("Exclusão"),
            QStringLiteral("A nota deixou de estar aberta. A lista será atualizada."));
    CarregarLista(FFiltroAtual, nota);
}

// Tells the user when the right is missing, unlike the bare PermiteAcaoCadastro test in NovoClick
// and ExcluirClick, which just return. Closing and returning an entry ask for the edit right,
// importing for the include right.
bool TfrmNFEntradaManutencao::ExigirDireito(TAcaoCadastroSimples Acao) {
    if (PermiteAcaoCadastro(Acao))
        return true;
    TMensagemControl::ShowAviso(windowTitle(),
                                QString::fromUtf8("Você não tem permissão para esta operação."));
    return false;
}

void TfrmNFEntradaManutencao::FecharNotaClick() {
    const int nota = NotaFocada();
    if (FEditor || nota <= 0 || Situacao() != QLatin1String("A"))
        return;
    if (!ExigirDireito(TAcaoCadastroSimples::csEditar))
        return;
    if (TMensagemControl::ShowConfirmacao(
            QStringLiteral("Deseja realmente efetuar o fechamento da Nota Fiscal selecionada?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // The key was read before the dialogs, and everything the closing needs is gathered here
    // before the database is touched.
    TDadosFechamentoNFEntrada d;
    d.Nota = nota;
    d.Usuario = framework::UsuarioSessao().Nome();
    d.Terminal = framework::NomeTerminal();
    // Payables are generated unless the configuration asks for a question, in which case the
    // user's answer decides.
    d.GerarDuplicatas = true;
    if (framework::ConfigINI().Entradas().QuestionaLancamentoDuplicatas())
        d.GerarDuplicatas = TMensagemControl::ShowConfirmacao(
                                QStringLiteral("Deseja lançar as duplicatas no Contas a Pagar?")) ==
                            framework::mrYes;
    QStringList inconsistencias;
    bool fechada = false;
    try {
        TRepositorioFechamentoNFEntradaFireDAC repositorio(FDefinicao);
        fechada = FecharNFEntrada(repositorio, d, inconsistencias);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Inconsistencies mean that the entry was not closed for reasons the user can correct, so they
    // are listed and the rows stay as they are. This test must precede the one on fechada, or they
    // would be reported as a closing made at another terminal.
    if (!inconsistencias.isEmpty()) {
        TfrmShowErros::ShowErros(mensagens_fechamento::kOrigemErros, inconsistencias, this);
        return;
    }
    if (fechada)
        TMensagemControl::ShowInformacao(QStringLiteral("Fechamento"),
                                         QStringLiteral("Nota fiscal fechada com sucesso."));
    else
        TMensagemControl::ShowErro(
            QString::fromUtf8("Nota fiscal já foi fechada em outro terminal."));
    // Also reached when another terminal closed the entry first, so the row shows its real
    // situation. With only open entries in the filter, a closed one leaves the list.
    CarregarLista(FFiltroAtual, nota);
}

// Mirrors FecharNotaClick for closed entries, but has no list of inconsistencies: the outcome is
// success, already returned elsewhere, or an exception.
void TfrmNFEntradaManutencao::RetornarNotaClick() {
    const int nota = NotaFocada();
    if (FEditor || nota <= 0 || Situacao() != QLatin1String("F"))
        return;
    if (!ExigirDireito(TAcaoCadastroSimples::csEditar))
        return;
    if (TMensagemControl::ShowConfirmacao(
            QStringLiteral("Deseja realmente efetuar o retorno da Nota Fiscal selecionada?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    TDadosRetornoNFEntrada d;
    d.Nota = nota;
    d.Usuario = framework::UsuarioSessao().Nome();
    d.Terminal = framework::NomeTerminal();
    // Removing the payables is the default when the configuration does not ask. When it does, the
    // second button is the preselected one, so deletion takes a deliberate choice.
    d.ExcluirDuplicatas = true;
    if (framework::ConfigINI().Entradas().QuestionaLancamentoDuplicatas())
        d.ExcluirDuplicatas =
            TMensagemControl::ShowConfirmacao(
                QString::fromUtf8(
                    "Deseja excluir os lançamentos das duplicatas no Contas a Pagar?"),
                framework::MB_DEFBUTTON2) == framework::mrYes;
    bool retornada = false;
    try {
        TRepositorioRetornoNFEntradaFireDAC repositorio(FDefinicao);
        retornada = RetornarNFEntrada(repositorio, d);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    if (!retornada)
        TMensagemControl::ShowErro(
            QString::fromUtf8("Nota fiscal já foi retornada em outro terminal."));
    CarregarLista(FFiltroAtual, nota);
}

void TfrmNFEntradaManutencao::VisualizarDanfeClick() {
    const int nota = NotaFocada();
    if (nota <= 0)
        return;
    QBuffer xml;
    xml.open(QIODevice::WriteOnly);
    LerXMLNFEntrada(nota, &xml, FDefinicao);
    QByteArray bytes = xml.data();
    // The XML stored with the entry is preferred. Only when it is empty is the received file
    // looked for on disk, by access key and entry date; an invalid path or a missing file is
    // thrown as an error, which the action's guard displays.
    if (bytes.isEmpty()) {
        QString erro;
        const QString pasta =
            PastaProgramaNotas().isEmpty() ? framework::PastaPrograma() : PastaProgramaNotas();
        const QString arquivo = CaminhoXMLRecebidoNFEntrada(
            pasta, Texto(Lista.Value(QStringLiteral("NFE_CHAVE"))),
            Lista.Value(QStringLiteral("NFE_DTENTRADA")).toDate(), erro);
        if (!erro.isEmpty())
            throw platform::base::EErro(erro);
        QFile f(arquivo);
        if (!f.exists() || !f.open(QIODevice::ReadOnly))
            throw platform::base::EErro(QString::fromUtf8("Arquivo XML não localizado."));
        bytes = f.readAll();
    }
    // The viewer is registered from outside. Without one, the user gets a notice, though only
    // after an XML has been found.
    if (!VisualizarDanfe()) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("Visualizar Danfe"),
            QString::fromUtf8(
                "A função “Visualizar Danfe” ainda não está disponível nesta versão."));
        return;
    }
    VisualizarDanfe()(this, bytes);
}

void TfrmNFEntradaManutencao::SalvarXMLClick() {
    const int nota = NotaFocada();
    // Needs the XML stored with the entry and, unlike VisualizarDanfeClick, does not fall back to
    // a file on disk.
    if (nota <= 0 || Lista.Value(QStringLiteral("TEM_XML")).toInt() != 1)
        return;
    const QString sugestao =
        Texto(Lista.Value(QStringLiteral("NFE_CHAVE"))) + QStringLiteral("-nfe.xml");
    const QString arquivo =
        EscolherArquivo()
            ? EscolherArquivo()(this, sugestao)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar arquivo"), sugestao,
                                           QStringLiteral("Arquivos XML (*.xml)"));
    // An empty name means that the user cancelled the dialog.
    if (arquivo.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit. If reading the
    // XML throws, the object is destroyed without a commit and an existing file of that name is
    // left untouched.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw platform::base::EErro(
            QString::fromUtf8("Não foi possível gravar o arquivo %1.").arg(arquivo));
    LerXMLNFEntrada(nota, &f, FDefinicao);
    if (!f.commit())
        throw platform::base::EErro(
            QString::fromUtf8("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

void TfrmNFEntradaManutencao::EtiquetaGondolaClick() {
    const int nota = NotaFocada();
    if (nota <= 0)
        return;
    // Tests the items already loaded for the focused entry by AtualizarItens, which avoids opening
    // an empty preview.
    if (qryBuscaItens.IsEmpty()) {
        TMensagemControl::ShowAviso(windowTitle(), kMsgItensNaoLocalizados);
        return;
    }
    TfrmPreviaItensNFEntrada::Exibir(this, framework::UsuarioSessao(), nota,
                                     TRelatorioItensNFEntrada::riEtiquetaGondola);
}

void TfrmNFEntradaManutencao::PrecificacaoClick() {
    const int nota = NotaFocada();
    if (nota <= 0)
        return;
    if (qryBuscaItens.IsEmpty()) {
        TMensagemControl::ShowAviso(windowTitle(), kMsgItensNaoLocalizados);
        return;
    }
    // Same checks and preview as the shelf labels; only the report type differs.
    TfrmPreviaItensNFEntrada::Exibir(this, framework::UsuarioSessao(), nota,
                                     TRelatorioItensNFEntrada::riPrecificacao);
}

void TfrmNFEntradaManutencao::RelatorioConferenciaClick() {
    // Through the program's screens when it handed them in, as the other two reports.
    if (AbrirRelatorio()) {
        AbrirRelatorio()(this, QStringLiteral("TfrmRelNFConferencia"), kMenuNFEntrada);
        return;
    }
    // Without a registered opener this report can still be opened directly, under the same menu
    // entry, which is passed along with the session user.
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelNFConferencia>(
        this, framework::UsuarioSessao(), kMenuNFEntrada);
}

void TfrmNFEntradaManutencao::ConferenciaLancamentosClick() {
    if (AbrirRelatorio())
        AbrirRelatorio()(this, QStringLiteral("TfrmRelConferenciaLancamento"), kMenuNFEntrada);
}

// Passes a menu name of its own, where the other two reports use kMenuNFEntrada.
void TfrmNFEntradaManutencao::ApuracaoICMSClick() {
    if (AbrirRelatorio())
        AbrirRelatorio()(this, QStringLiteral("TfrmRelApuracaoICMS"),
                         QStringLiteral("btnRelApuracaoICMS"));
}

void TfrmNFEntradaManutencao::ImportarNFeClick() {
    if (!ExigirDireito(TAcaoCadastroSimples::csIncluir))
        return;
    // A registered starter replaces the default, which launches the program from the system
    // folder. Either way the result says only whether it started: the list is not reloaded here,
    // so imported entries appear after a refresh or a new search.
    const bool iniciado = IniciarPrograma() ? IniciarPrograma()(kProgramaImportacao)
                                            : framework::IniciarProgramaIrmao(
                                                  framework::PastaPrograma(), kProgramaImportacao);
    if (!iniciado)
        TMensagemControl::ShowAviso(
            QStringLiteral("Importar NF-e"),
            QString::fromUtf8("Não foi possível iniciar o programa %1 da pasta do sistema.")
                .arg(kProgramaImportacao));
}

}  // namespace purchasing
