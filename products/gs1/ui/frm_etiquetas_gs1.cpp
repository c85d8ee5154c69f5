/*
 * Lists the GS1 labels and opens an editor tab over the list to add or change one. The list tab
 * loads its rows into memory and filters them there; its connection is open just for a read or a
 * write. AbrirEditor fills the editor, SalvarEtiqueta reads it back, validates, writes through
 * FGravacao, reloads, prints and offers the next label. FEditor is non-null while an editor is
 * open and blocks the other actions; FEditando, FChave and FOriginal say what is being changed and
 * must be set before AbrirEditor. Inside the editor, FAtualizando keeps fields set by code from
 * setting off each other's recalculation.
 */
#include "products/gs1/ui/frm_etiquetas_gs1.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/gs1/store/inclusao_etiqueta_gs1.h"
#include "products/gs1/ui/frm_etiquetas_gs1_impressao.h"
#include "products/scale/core/balanca_serial.h"
#include "products/scale/ui/frm_balanca_local_config.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <cmath>
#include <limits>

namespace products {

using framework::TMensagemControl;
using platform::base::Currency;
using namespace mensagens_etiquetas_gs1;

namespace {

const QString kMenu = QStringLiteral("btnControleLote");

// Weight field in kilograms with three decimals, one fewer than Currency holds. The lower bound of
// 0 matters too: the spin box clamps what it is given, so a net weight computed below zero shows
// as 0.
QDoubleSpinBox* EditorPeso(QWidget* pai, const char* nome) {
    auto* e = new QDoubleSpinBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDecimals(3);
    e->setRange(0, 99999.999);
    e->setGroupSeparatorShown(true);
    e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return e;
}

// Reads a money or weight column whichever way it was delivered: as Currency, or as text that is
// parsed, as with GS1_TARAEMB, which its query casts to varchar. Null and unreadable text both
// give zero, so callers cannot tell them from a stored zero.
Currency CampoMoeda(const platform::db::MemoryTable& t, const char* campo) {
    const QVariant v = t.Value(QLatin1String(campo));
    if (v.isNull())
        return {};
    if (v.canConvert<Currency>() && v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Edit tab

TfrmEtiquetasGS1CadastroAba::TfrmEtiquetasGS1CadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmEtiquetasGS1CadastroAba"));
    auto* campos = new QFormLayout(tbsDados);
    edProduto = new QComboBox(tbsDados);
    edProduto->setObjectName(QStringLiteral("edProduto"));
    edProduto->setEditable(true);
    // Typing serves to search the list, matching any part of the name. Without NoInsert, pressing
    // Enter would add the typed text as a product without an id.
    edProduto->setInsertPolicy(QComboBox::NoInsert);
    edProduto->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    edProduto->completer()->setFilterMode(Qt::MatchContains);
    edProduto->setMinimumContentsLength(40);
    edFabricacao = new platform::ui::TEditorData(tbsDados);
    edFabricacao->setObjectName(QStringLiteral("edFabricacao"));
    edValidade = new platform::ui::TEditorData(tbsDados);
    edValidade->setObjectName(QStringLiteral("edValidade"));
    edLote = new QLineEdit(tbsDados);
    edLote->setObjectName(QStringLiteral("edLote"));
    // The validator keeps the number within int, but an empty field can still be left behind; Ler
    // turns that into 0.
    edLote->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edLote));
    edUnidades = new QSpinBox(tbsDados);
    edUnidades->setObjectName(QStringLiteral("edUnidades"));
    edUnidades->setRange(0, 99999999);
    edTaraCaixa = EditorPeso(tbsDados, "edTaraCaixa");
    edTaraEmbalagens = EditorPeso(tbsDados, "edTaraEmbalagens");
    edPesoBruto = EditorPeso(tbsDados, "edPesoBruto");
    edPesoLiquido = EditorPeso(tbsDados, "edPesoLiquido");
    btLerPeso = new QPushButton(QString::fromUtf8("Ler peso da balança"), tbsDados);
    btLerPeso->setObjectName(QStringLiteral("btLerPeso"));
    btLerPeso->setAutoDefault(false);
    campos->addRow(QStringLiteral("Produto *"), edProduto);
    campos->addRow(QString::fromUtf8("Fabricação"), edFabricacao);
    campos->addRow(QStringLiteral("Validade *"), edValidade);
    campos->addRow(QStringLiteral("Lote *"), edLote);
    campos->addRow(QStringLiteral("Unidades por embalagem *"), edUnidades);
    campos->addRow(QStringLiteral("Tara da caixa"), edTaraCaixa);
    campos->addRow(QStringLiteral("Tara das embalagens"), edTaraEmbalagens);
    campos->addRow(QStringLiteral("Peso bruto"), edPesoBruto);
    campos->addRow(QString::fromUtf8("Peso líquido"), edPesoLiquido);
    campos->addRow(QString(), btLerPeso);

    // The activated signal comes from a choice by the user and not from setCurrentIndex. The value
    // and date signals below also fire when code sets the field, which is why their handlers check
    // FAtualizando.
    connect(edProduto, &QComboBox::activated, this, [this] { ProdutoAlterado(); });
    connect(edUnidades, &QSpinBox::valueChanged, this, [this] { UnidadesAlteradas(); });
    connect(edFabricacao, &QDateEdit::dateChanged, this, [this] { FabricacaoAlterada(); });
    // The net weight is left out on purpose: it is the result, and a value typed there stays until
    // a tare or the gross weight changes.
    for (QDoubleSpinBox* e : {edTaraCaixa, edTaraEmbalagens, edPesoBruto})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { RecalcularLiquido(); });
    connect(btLerPeso, &QPushButton::clicked, this, [this] { LerPeso(); });
    // Default reading, from the scale set up in its configuration file. It shows the failure
    // itself and returns no value, so LerPeso can stop without another message. DefinirLeituraPeso
    // replaces it.
    FLeituraPeso = [] {
        const TLeituraPeso leitura = LerPesoBalanca(framework::ArquivoConfigBalanca());
        if (!leitura.Peso)
            TMensagemControl::ShowCaixa(leitura.Mensagem, mensagens_balanca::kTituloLeitura,
                                        framework::MB_ICONERROR);
        return leitura.Peso;
    };
}

// Goes through whole thousandths to drop the binary remainder of the double: 12.345 becomes 12345
// and then raw 123450, as Currency counts ten-thousandths.
Currency TfrmEtiquetasGS1CadastroAba::Valor(const QDoubleSpinBox* Editor) {
    return Currency::FromRaw(std::llround(Editor->value() * 1000) * 10);
}

void TfrmEtiquetasGS1CadastroAba::DefinirValor(QDoubleSpinBox* Editor, Currency Valor) {
    Editor->setValue(Valor.ToDouble());
}

void TfrmEtiquetasGS1CadastroAba::Abrir(const TDadosInclusaoEtiquetaGS1& Dados,
                                        const platform::db::MemoryTable& Produtos,
                                        Currency TaraUnitaria, int DiasValidade) {
    // Held while the fields are filled. Otherwise setting the manufacturing date would replace the
    // stored expiry date, setting the units would replace the packaging tare, and the net weight
    // would be worked out anew, so opening a label would already change it.
    FAtualizando = true;
    FDataCadastro = Dados.Cadastro;
    FDiasValidade = DiasValidade;
    FTaraUnitaria = TaraUnitaria;
    FProdutos = Produtos;
    edProduto->clear();
    for (FProdutos.First(); !FProdutos.Eof(); FProdutos.Next())
        edProduto->addItem(FProdutos.Value(QStringLiteral("DESCRICAO")).toString(),
                           FProdutos.Value(QStringLiteral("ID_PRODUTO")).toInt());
    // A product missing from the list gives -1 from findData and leaves the box without a
    // selection, which Ler reports as product 0.
    edProduto->setCurrentIndex(Dados.Produto > 0 ? edProduto->findData(Dados.Produto) : -1);
    edFabricacao->DefinirData(Dados.Fabricacao);
    edValidade->DefinirData(Dados.Validade);
    edLote->setText(QString::number(Dados.Lote));
    edUnidades->setValue(Dados.QuantidadeEmbalagem);
    DefinirValor(edTaraCaixa, Dados.TaraCaixa);
    DefinirValor(edTaraEmbalagens, Dados.TaraEmbalagem);
    DefinirValor(edPesoBruto, Dados.PesoBruto);
    DefinirValor(edPesoLiquido, Dados.PesoLiquido);
    FAtualizando = false;
}

TDadosInclusaoEtiquetaGS1 TfrmEtiquetasGS1CadastroAba::Ler() const {
    TDadosInclusaoEtiquetaGS1 d;
    // The registration date has no field in the editor; it passes through unchanged from Abrir.
    d.Cadastro = FDataCadastro;
    bool ok = false;
    // The box is editable, so its text can differ from the selected item. The id counts only when
    // both agree; a half-typed name gives 0 rather than the product chosen before.
    const int produto =
        edProduto->currentIndex() >= 0 &&
                edProduto->currentText() == edProduto->itemText(edProduto->currentIndex())
            ? edProduto->currentData().toInt(&ok)
            : 0;
    d.Produto = ok ? produto : 0;
    d.Fabricacao = edFabricacao->Data();
    d.Validade = edValidade->Data();
    d.Lote = edLote->text().trimmed().toInt();
    d.QuantidadeEmbalagem = edUnidades->value();
    d.TaraCaixa = Valor(edTaraCaixa);
    d.TaraEmbalagem = Valor(edTaraEmbalagens);
    d.PesoBruto = Valor(edPesoBruto);
    d.PesoLiquido = Valor(edPesoLiquido);
    return d;
}

void TfrmEtiquetasGS1CadastroAba::DefinirLeituraPeso(
    std::function<std::optional<double>()> Leitura) {
    FLeituraPeso = std::move(Leitura);
}

// Takes units and tares from the chosen product. A zero or null value there means nothing is set
// for it, and the field keeps what it had.
void TfrmEtiquetasGS1CadastroAba::ProdutoAlterado() {
    if (FAtualizando || edProduto->currentIndex() < 0)
        return;
    if (!FProdutos.Locate({QStringLiteral("ID_PRODUTO")}, {edProduto->currentData().toInt()}))
        return;
    // Without the flag, setting the units would run UnidadesAlteradas, which works out the
    // packaging tare from FTaraUnitaria and not from the product.
    FAtualizando = true;
    const int unidades = FProdutos.Value(QStringLiteral("PROD_SELOARTE_QUANTEMB")).toInt();
    if (unidades > 0)
        edUnidades->setValue(unidades);
    const Currency taraEmb = CampoMoeda(FProdutos, "PROD_SELOARTE_TARAEMB");
    // The units must already be set, as the product's tare is per package unit: 0.0125 kg with 12
    // units gives 0.150 kg.
    if (taraEmb > Currency())
        DefinirValor(edTaraEmbalagens,
                     (taraEmb * std::int64_t(edUnidades->value())).RoundAbnt5891(3));
    const Currency taraCaixa = CampoMoeda(FProdutos, "PROD_SELOARTE_TARACAIXA");
    if (taraCaixa > Currency())
        DefinirValor(edTaraCaixa, taraCaixa);
    FAtualizando = false;
    // Called after the flag is cleared, because RecalcularLiquido returns at once while it is set.
    RecalcularLiquido();
}

void TfrmEtiquetasGS1CadastroAba::UnidadesAlteradas() {
    if (FAtualizando)
        return;
    FAtualizando = true;
    DefinirValor(edTaraEmbalagens,
                 (FTaraUnitaria * std::int64_t(edUnidades->value())).RoundAbnt5891(3));
    FAtualizando = false;
    RecalcularLiquido();
}

void TfrmEtiquetasGS1CadastroAba::FabricacaoAlterada() {
    if (FAtualizando || !edFabricacao->Data().isValid())
        return;
    // A new manufacturing date replaces the expiry date even if that was typed by hand: 20/12/2026
    // with 30 days gives 19/01/2027. The expiry field has no handler here, so no flag is needed.
    edValidade->DefinirData(edFabricacao->Data().addDays(FDiasValidade));
}

// Net is gross less both tares: 13.000 less 0.123 and 0.800 gives 12.077. With no gross weight the
// net field is left alone, so a net weight can be typed by itself.
void TfrmEtiquetasGS1CadastroAba::RecalcularLiquido() {
    if (FAtualizando)
        return;
    const Currency bruto = Valor(edPesoBruto);
    if (bruto <= Currency())
        return;
    FAtualizando = true;
    DefinirValor(edPesoLiquido,
                 (bruto - (Valor(edTaraEmbalagens) + Valor(edTaraCaixa))).RoundAbnt5891(3));
    FAtualizando = false;
}

void TfrmEtiquetasGS1CadastroAba::LerPeso() {
    if (!FLeituraPeso)
        return;
    const std::optional<double> peso = FLeituraPeso();
    if (!peso || *peso <= 0)
        return;
    // The flag holds back the recalculation that the field's signal would start, and the call
    // after it does the work once. That call is also needed when the scale returns the weight
    // already shown, since the spin box then sends no signal.
    FAtualizando = true;
    DefinirValor(edPesoBruto, Currency::FromDoubleBankers(*peso).RoundAbnt5891(3));
    FAtualizando = false;
    RecalcularLiquido();
}

// ---------------------------------------------------------------------------------------------
// List tab

TfrmEtiquetasGS1ManutencaoAba::TfrmEtiquetasGS1ManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmEtiquetasGS1ManutencaoAba"));
    setWindowTitle(kTitulo);
    gridDados->DefinirColunas({{"EXTENSAO", QString::fromUtf8("Extensão"), 70},
                               {"SERIAL_CAIXA", QStringLiteral("Serial da caixa"), 95},
                               {"DESCRICAO", QStringLiteral("Produto"), 250},
                               {"LOTE", QStringLiteral("Lote"), 80},
                               {"DTCADASTRO", QStringLiteral("Cadastro"), 85},
                               {"DTFABRICACAO", QString::fromUtf8("Fabricação"), 85},
                               {"DTVALIDADE", QStringLiteral("Validade"), 85},
                               {"TARA_CAIXA", QStringLiteral("Tara da caixa"), 90},
                               {"TARA_EMB", QStringLiteral("Tara das embalagens"), 120},
                               {"PESO_BRUTO", QStringLiteral("Peso bruto"), 85},
                               {"PESO_LIQUIDO", QString::fromUtf8("Peso líquido"), 85},
                               {"QT_UND_EMBALAGEM", QStringLiteral("Unidades"), 70},
                               {"IMPRESSO", QStringLiteral("Impresso"), 65}});
    cad_ImprimirEtiqueta = new QAction(QStringLiteral("Imprimir etiqueta"), this);
    cad_ImprimirEtiqueta->setObjectName(QStringLiteral("cad_ImprimirEtiqueta"));
    cad_ImprimirEtiqueta->setToolTip(QStringLiteral("Imprimir etiqueta"));
    cad_ImprimirEtiqueta->setStatusTip(
        QStringLiteral("Abre a impressão da etiqueta GS1 selecionada."));
    cad_ConfigurarBalanca = new QAction(QString::fromUtf8("Configurar balança"), this);
    cad_ConfigurarBalanca->setObjectName(QStringLiteral("cad_ConfigurarBalanca"));
    cad_ConfigurarBalanca->setToolTip(QString::fromUtf8("Configurar balança"));
    cad_ConfigurarBalanca->setStatusTip(
        QString::fromUtf8("Abre os parâmetros da balança para etiquetas GS1."));
    BarraFerramenta->insertAction(cad_Atualizar, cad_ImprimirEtiqueta);
    BarraFerramenta->addAction(cad_ConfigurarBalanca);

    Conexao = framework::CriarConexaoFireDAC();
    // The writer keeps a reference to this connection, so the connection must be created first and
    // outlive it.
    FGravacao = std::make_unique<TInclusaoEtiquetaGS1FireDAC>(*Conexao);
    // Printing and the scale settings are held as functions so that callers can put their own in
    // place through DefinirImpressao and DefinirConfiguracaoBalanca.
    FImprimir = [](const TChaveEtiquetaGS1& c) {
        TfrmEtiquetasGS1Impressao::ImprimirEtiqueta(c.Extensao, c.SerialCaixa);
    };
    FConfigurarBalanca = [] { framework::MostrarFormModal<TfrmBalancaLocalConfig>(); };

    // Wraps the toolbar handlers, because Qt does not support exceptions leaving a slot; a
    // database failure ends as an error box. The connections capture it by value, as this local is
    // gone when the constructor returns.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(cad_Novo, &QAction::triggered, this, [=, this] { executar([this] { NovoClick(); }); });
    connect(cad_Editar, &QAction::triggered, this,
            [=, this] { executar([this] { EditarClick(); }); });
    connect(cad_Excluir, &QAction::triggered, this,
            [=, this] { executar([this] { ExcluirClick(); }); });
    connect(cad_Atualizar, &QAction::triggered, this,
            [=, this] { executar([this] { AtualizarClick(); }); });
    connect(cad_ImprimirEtiqueta, &QAction::triggered, this,
            [=, this] { executar([this] { ImprimirEtiquetaClick(); }); });
    connect(cad_ConfigurarBalanca, &QAction::triggered, this,
            [=, this] { executar([this] { ConfigurarBalancaClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { LiberarControles(); });
}

// Defined here, where the writer's full type is included, since the unique_ptr needs it to destroy
// the object.
TfrmEtiquetasGS1ManutencaoAba::~TfrmEtiquetasGS1ManutencaoAba() = default;

TfrmEtiquetasGS1ManutencaoAba* TfrmEtiquetasGS1ManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmEtiquetasGS1ManutencaoAba>(AOwner, kMenu);
}

void TfrmEtiquetasGS1ManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    // Search and period are set up before CarregarLista, which applies them to the rows it loads.
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(kTitulo, PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar por produto ou lote"),
        {framework::TCampoBusca::Criar(QStringLiteral("DESCRICAO"), QStringLiteral("Produto"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("LOTE"), QStringLiteral("Lote"),
                                       framework::TModoBusca::bmInteiroExato, QStringLiteral("0"),
                                       true)},
        true, true, {});
    cbCampoPeriodo->clear();
    cbCampoPeriodo->addItems(
        {QStringLiteral("Cadastro"), QString::fromUtf8("Fabricação"), QStringLiteral("Validade")});
    const QDate hoje = QDate::currentDate();
    // Captions and column names pair up by position, so both lists must keep the same order. The
    // period starts 29 days back, which makes 30 days with today.
    ConfigurarPeriodo(edPeriodoInicio, edPeriodoFim, hoje.addDays(-29), hoje, cbCampoPeriodo,
                      {QStringLiteral("DTCADASTRO"), QStringLiteral("DTFABRICACAO"),
                       QStringLiteral("DTVALIDADE")},
                      0, {});
    CarregarLista();
    LiberarControles();
}

void TfrmEtiquetasGS1ManutencaoAba::DefinirImpressao(
    std::function<void(const TChaveEtiquetaGS1&)> Imprimir) {
    FImprimir = std::move(Imprimir);
}

void TfrmEtiquetasGS1ManutencaoAba::DefinirConfiguracaoBalanca(std::function<void()> Configurar) {
    FConfigurarBalanca = std::move(Configurar);
}

// Stored and passed to editors opened later; one already open keeps the reading it has.
void TfrmEtiquetasGS1ManutencaoAba::DefinirLeituraPeso(
    std::function<std::optional<double>()> Leitura) {
    FLeituraPeso = std::move(Leitura);
}

void TfrmEtiquetasGS1ManutencaoAba::DefinirAntesDeConfirmar(std::function<void()> Antes) {
    FGravacao->DefinirAntesDeConfirmar(std::move(Antes));
}

// Opens the tab's connection, reads all rows into the table and closes it again.
static void Carregar(platform::db::Connection& c, platform::db::MemoryTable& t, const QString& sql,
                     const QVariantList& valores = {}) {
    c.Open();
    try {
        platform::db::Query q(c);
        q.Open(sql, valores);
        t.CopyFrom(q);
        q.Close();
    } catch (...) {
        // List, editor data and writer share this connection, so a failed read must close it too
        // before the error goes on.
        c.Close();
        throw;
    }
    c.Close();
}

void TfrmEtiquetasGS1ManutencaoAba::CarregarLista() {
    // Reads into a local table first. If the query fails, Lista and the grid keep the rows they
    // had.
    platform::db::MemoryTable t;
    Carregar(*Conexao, t,
             QStringLiteral(
                 "select L.EXTENSAO, L.SERIAL_CAIXA, L.LOTE, P.PROD_DESCRICAO as DESCRICAO, "
                 "L.ID_PRODUTO, L.DTCADASTRO, L.DTFABRICACAO, L.DTVALIDADE, L.TARA_CAIXA, "
                 "L.TARA_EMB, L.PESO_BRUTO, L.PESO_LIQUIDO, L.QT_UND_EMBALAGEM, L.IMPRESSO "
                 "from TB_GS1_LOTES L left join TBPRODUTO P on P.PROD_IDPRODUTO = L.ID_PRODUTO "
                 "order by L.EXTENSAO desc, L.SERIAL_CAIXA desc"));
    Lista = t;
    // The display formats belong to the loaded table and are lost when Lista is replaced, so they
    // are set again after each load.
    for (const char* campo : {"TARA_CAIXA", "TARA_EMB", "PESO_BRUTO", "PESO_LIQUIDO"})
        Lista.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral(",#0.000");
    ReaplicarBusca();
    gridDados->Recarregar();
}

// Offers the active products plus the label's own, even if that has since become inactive, so that
// editing an old label does not lose its product. The condition on PROD_IDSITTRIBUTARIA applies to
// both. For a new label without a remembered product the id is 0.
void TfrmEtiquetasGS1ManutencaoAba::CarregarProdutos(int Produto) {
    Carregar(*Conexao, Produtos,
             QStringLiteral("select PROD_IDPRODUTO as ID_PRODUTO, PROD_DESCRICAO as DESCRICAO, "
                            "PROD_SELOARTE_TARAEMB, PROD_SELOARTE_TARACAIXA, "
                            "PROD_SELOARTE_QUANTEMB from TBPRODUTO where "
                            "coalesce(PROD_IDSITTRIBUTARIA, '') <> 'S' and (PROD_ATIVO = 'S' or "
                            "PROD_IDPRODUTO = :PRODUTO) order by PROD_DESCRICAO"),
             {Produto});
}

// Defaults come from the company with the lowest id. The cursor is put on that row because
// AbrirEditor reads the values without moving it.
void TfrmEtiquetasGS1ManutencaoAba::CarregarParametros() {
    Carregar(*Conexao, ParametrosGS1,
             QStringLiteral("select first 1 GS1_TARACAIXA, cast(GS1_TARAEMB as varchar(30)) as "
                            "GS1_TARAEMB, GS1_QUANT_UNID_EMB, GS1_QT_DIAS_VALIDADE from TBEMPRESA "
                            "order by EMP_IDEMPRESA"));
    ParametrosGS1.First();
}

// Leaves tares, units and weights at their defaults; AbrirEditor then fills in the company's tares
// and units.
TDadosInclusaoEtiquetaGS1 TfrmEtiquetasGS1ManutencaoAba::DadosNovos(int Produto, int Lote,
                                                                    const QDate& Fabricacao,
                                                                    const QDate& Validade) const {
    TDadosInclusaoEtiquetaGS1 d;
    d.Cadastro = QDate::currentDate();
    d.Produto = Produto;
    d.Lote = Lote;
    d.Fabricacao = Fabricacao;
    d.Validade = Validade;
    return d;
}

// Opens the editor for a new label or the one in FOriginal, as FEditando says. Products and
// parameters are read again on each opening, so changes made elsewhere are seen.
void TfrmEtiquetasGS1ManutencaoAba::AbrirEditor(TDadosInclusaoEtiquetaGS1 Dados) {
    CarregarProdutos(Dados.Produto);
    CarregarParametros();
    const Currency taraUnitaria = CampoMoeda(ParametrosGS1, "GS1_TARAEMB");
    const int dias = ParametrosGS1.Value(QStringLiteral("GS1_QT_DIAS_VALIDADE")).toInt();
    // Company defaults go into new labels alone; an existing label keeps its stored values. The
    // expiry date is derived only when none came along, because the next label of a series brings
    // the previous one's.
    if (!FEditando) {
        Dados.TaraCaixa = CampoMoeda(ParametrosGS1, "GS1_TARACAIXA");
        Dados.QuantidadeEmbalagem =
            ParametrosGS1.Value(QStringLiteral("GS1_QUANT_UNID_EMB")).toInt();
        Dados.TaraEmbalagem = taraUnitaria * std::int64_t(Dados.QuantidadeEmbalagem);
        if (Dados.Fabricacao.isValid() && !Dados.Validade.isValid())
            Dados.Validade = Dados.Fabricacao.addDays(dias);
    }
    auto* editor = new TfrmEtiquetasGS1CadastroAba(this);
    try {
        editor->Abrir(Dados, Produtos, taraUnitaria, dias);
        if (FLeituraPeso)
            editor->DefinirLeituraPeso(FLeituraPeso);
        editor->DefinirTitulo(FEditando ? kTituloEditar : kTituloNova, false);
        FEditor = editor;
        MostrarCadastro(
            editor, [this] { SalvarEtiqueta(); },
            [this] {
                // Cleared before LiberarControles, which takes a null FEditor to mean that the
                // list is in use again.
                FEditor = nullptr;
                EncerrarCadastro();
                LiberarControles();
            });
    } catch (...) {
        // If filling or showing fails, the pointer must not remain, or the list would act as
        // though an editor were open and refuse its actions.
        FEditor = nullptr;
        delete editor;
        throw;
    }
    LiberarControles();
}

void TfrmEtiquetasGS1ManutencaoAba::NovoClick() {
    if (FEditor || !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csIncluir))
        return;
    framework::TconfigINIEtiquetasGS1& ini = framework::ConfigINI().EtiquetasGS1();
    bool ok = false;
    // The remembered batch is text from the INI file. Empty or unreadable text becomes 0, which
    // lets the store derive the batch from the key.
    const int lote = ini.UltimoLote().trimmed().toInt(&ok);
    FEditando = false;
    AbrirEditor(DadosNovos(ini.UltimoProduto(), ok ? lote : 0, ini.UltimaDtFabricaco(), QDate()));
}

// Copies the focused row into FChave and FOriginal. The writer compares FOriginal with the stored
// row to notice changes from another workstation, so it has to come from the loaded table: the
// editor fields round to three decimals and could differ from what is stored.
void TfrmEtiquetasGS1ManutencaoAba::LerLinhaAtual() {
    const auto data = [this](const char* campo) {
        const QVariant v = Lista.Value(QLatin1String(campo));
        return v.isNull() ? QDate() : v.toDate();
    };
    FChave = {Lista.Value(QStringLiteral("EXTENSAO")).toInt(),
              Lista.Value(QStringLiteral("SERIAL_CAIXA")).toInt()};
    FOriginal = {};
    FOriginal.Produto = Lista.Value(QStringLiteral("ID_PRODUTO")).toInt();
    FOriginal.Cadastro = data("DTCADASTRO");
    FOriginal.Fabricacao = data("DTFABRICACAO");
    FOriginal.Validade = data("DTVALIDADE");
    FOriginal.TaraCaixa = CampoMoeda(Lista, "TARA_CAIXA");
    FOriginal.TaraEmbalagem = CampoMoeda(Lista, "TARA_EMB");
    FOriginal.PesoBruto = CampoMoeda(Lista, "PESO_BRUTO");
    FOriginal.PesoLiquido = CampoMoeda(Lista, "PESO_LIQUIDO");
    FOriginal.Lote = Lista.Value(QStringLiteral("LOTE")).toInt();
    FOriginal.QuantidadeEmbalagem = Lista.Value(QStringLiteral("QT_UND_EMBALAGEM")).toInt();
}

void TfrmEtiquetasGS1ManutencaoAba::EditarClick() {
    if (FEditor || !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csEditar) ||
        Lista.IsEmpty())
        return;
    LerLinhaAtual();
    // Must be set before AbrirEditor, which would otherwise put the company defaults over the
    // label's tares and units.
    FEditando = true;
    AbrirEditor(FOriginal);
}

void TfrmEtiquetasGS1ManutencaoAba::ExcluirClick() {
    if (FEditor || !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csExcluir) ||
        Lista.IsEmpty())
        return;
    LerLinhaAtual();
    if (TMensagemControl::ShowConfirmacaoComTitulo(kTitulo, kPerguntaExcluir,
                                                   framework::MB_DEFBUTTON2) == framework::mrYes) {
        QString mensagem;
        // Both a refusal and an unconfirmed commit arrive here, and the message tells which. The
        // second button is the default in the question above, so pressing Enter does not delete.
        if (FGravacao->Excluir(FChave, FOriginal, mensagem) !=
            TSituacaoInclusaoEtiquetaGS1::ieGravada)
            TMensagemControl::ShowAviso(kTitulo, mensagem);
    }
    // Reloads even after a refusal or a No, so a row that another workstation changed or removed
    // shows its present state.
    CarregarLista();
    LiberarControles();
}

void TfrmEtiquetasGS1ManutencaoAba::AtualizarClick() {
    CarregarLista();
    LiberarControles();
}

// Turns a print failure into a notice naming the label. SalvarEtiqueta relies on this: the label
// is already stored by then, and the flow must still go on to offer the next one.
void TfrmEtiquetasGS1ManutencaoAba::Imprimir(const TChaveEtiquetaGS1& Chave) {
    try {
        FImprimir(Chave);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(kTitulo, kFalhaImprimir.arg(Chave.Extensao)
                                                 .arg(Chave.SerialCaixa)
                                                 .arg(platform::db::ErrorText(e)));
    }
}

void TfrmEtiquetasGS1ManutencaoAba::ImprimirEtiquetaClick() {
    if (FEditor || Lista.IsEmpty())
        return;
    Imprimir({Lista.Value(QStringLiteral("EXTENSAO")).toInt(),
              Lista.Value(QStringLiteral("SERIAL_CAIXA")).toInt()});
}

void TfrmEtiquetasGS1ManutencaoAba::ConfigurarBalancaClick() {
    if (FEditor)
        return;
    FConfigurarBalanca();
}

// Saves the open editor. Up to the write a problem leaves the editor open with its data; after the
// write the label exists, so later failures are just reported and do not undo it.
void TfrmEtiquetasGS1ManutencaoAba::SalvarEtiqueta() {
    if (!FEditor)
        return;
    TDadosInclusaoEtiquetaGS1 dados = FEditor->Ler();
    const QString pendencias = ValidarEtiquetaGS1(dados);
    if (!pendencias.isEmpty()) {
        FEditor->AvisarValidacao(pendencias);
        return;
    }
    QString mensagem;
    // A copy, because Incluir puts the new key in it while FChave remains the key of the last row
    // read. For a change it is already the label's key.
    TChaveEtiquetaGS1 chave = FChave;
    const bool nova = !FEditando;
    const TSituacaoInclusaoEtiquetaGS1 r =
        nova ? FGravacao->Incluir(dados, chave, mensagem)
             : FGravacao->Alterar(FChave, FOriginal, dados, mensagem);
    if (r == TSituacaoInclusaoEtiquetaGS1::ieRejeitada) {
        FEditor->AvisarValidacao(mensagem);
        return;
    }
    if (r == TSituacaoInclusaoEtiquetaGS1::ieIndeterminada) {
        // The commit was sent but not confirmed, so the label may or may not exist. The editor
        // stays open, marked as such, and shows the key so that the user can look for the label
        // before entering it again.
        FEditor->MarcarIndeterminado(
            kIndeterminada.arg(mensagem).arg(chave.Extensao).arg(chave.SerialCaixa));
        return;
    }
    // The store derived the batch from the key and did not hand it back in dados, so the same
    // number is worked out here. Without it the INI file and the next label would carry batch 0.
    if (nova && dados.Lote == 0)
        dados.Lote = static_cast<int>(NumeroEtiquetaGS1(chave));
    FEditor = nullptr;
    EncerrarCadastro();
    ExibirEstado(kGravada.arg(chave.Extensao).arg(chave.SerialCaixa).arg(mensagem).trimmed());
    framework::TconfigINIEtiquetasGS1& ini = framework::ConfigINI().EtiquetasGS1();
    ini.SetUltimoProduto(dados.Produto);
    ini.SetUltimoLote(QString::number(dados.Lote));
    ini.SetUltimaDtFabricaco(dados.Fabricacao);
    // Has its own handler, because a failed reload must not look like a failed save.
    try {
        CarregarLista();
        // Loading moved the list off the label; this brings the focus back to the one just saved,
        // ready for printing again.
        Lista.Locate({QStringLiteral("EXTENSAO"), QStringLiteral("SERIAL_CAIXA")},
                     {chave.Extensao, chave.SerialCaixa});
        gridDados->Recarregar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(kTitulo, kFalhaLista + platform::db::ErrorText(e));
    }
    LiberarControles();
    Imprimir(chave);
    // A changed label ends here; the offer of another one is for series of new labels.
    if (!nova)
        return;
    // Yes repeats the batch, No takes the next number, so 41 becomes 42, and Cancel ends the
    // series. Cancel is the default button, so a stray Enter does not open another editor.
    const framework::TModalResult resposta = TMensagemControl::ShowCaixa(
        kOutra, kTitulo,
        framework::MB_YESNOCANCEL | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON3);
    if (resposta != framework::mrYes && resposta != framework::mrNo)
        return;
    int lote = dados.Lote;
    if (resposta == framework::mrNo) {
        // Adding 1 to the largest int would overflow, so the series stops here with a notice.
        if (lote == std::numeric_limits<int>::max()) {
            TMensagemControl::ShowAviso(kTitulo, kLimiteLote);
            return;
        }
        ++lote;
    }
    try {
        FEditando = false;
        // The expiry date is passed on too, so one typed by hand carries through the series
        // instead of being derived again.
        AbrirEditor(DadosNovos(dados.Produto, lote, dados.Fabricacao, dados.Validade));
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(kTitulo, kFalhaProxima + platform::db::ErrorText(e));
    }
}

// Run after each load and whenever the editor opens or closes. Printing needs a row and no open
// editor; the scale settings need just the latter.
void TfrmEtiquetasGS1ManutencaoAba::LiberarControles() {
    const bool lista = FEditor == nullptr;
    const bool linha = !Lista.IsEmpty();
    AtualizarAcoesCadastro(true, linha, linha);
    cad_ImprimirEtiqueta->setEnabled(lista && linha);
    cad_ConfigurarBalanca->setEnabled(lista);
}

// Registers the list under its class name so that it can be opened by that text; the second
// argument of the callback is not used.
void RegistrarTelasEtiquetasGS1(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmEtiquetasGS1ManutencaoAba"),
        [](QWidget* dono, const QString&) { TfrmEtiquetasGS1ManutencaoAba::AbrirPeloMenu(dono); });
}

}  // namespace products
