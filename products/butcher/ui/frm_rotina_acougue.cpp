#include "products/butcher/ui/frm_rotina_acougue.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "products/butcher/store/repositorio_rotina_acougue.h"
#include "products/butcher/ui/frm_rotina_acougue_fechamento.h"
#include "products/butcher/ui/relatorios_rotina_acougue.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;
using namespace mensagens_telas_rotina;

namespace {

enum ColunaCorte { ccProduto = 0, ccQuantidade = 1 };

std::function<std::unique_ptr<IRepositorioRotinaAcougue>()>& FabricaRepositorio() {
    static std::function<std::unique_ptr<IRepositorioRotinaAcougue>()> f;
    return f;
}

std::function<bool(int, const QString&, double)>& Fechamento() {
    static std::function<bool(int, const QString&, double)> f;
    return f;
}

bool Perguntar(const QString& Mensagem, const QString& Titulo) {
    return TMensagemControl::ShowCaixa(Mensagem, Titulo,
                                       framework::MB_YESNO | framework::MB_ICONQUESTION |
                                           framework::MB_DEFBUTTON2) == framework::mrYes;
}

// Three decimals with thousands grouping, as the tab's editors show weights and amounts.
QString Texto3(Currency Valor) {
    return platform::report::FormatFloat(QStringLiteral(",#0.000"), Valor,
                                         platform::base::TFormatSettings::Brazilian());
}

Currency Valor(const QString& Texto) {
    return platform::base::LerValorDigitado(Texto).value_or(Currency());
}

QDateTime DataHora(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// A product the cuts may use that the list no longer offers keeps its code as its text.
void Selecionar(platform::ui::TComboColunas& Combo, int Produto) {
    int indice = Combo.findData(Produto);
    if (indice < 0 && Produto > 0) {
        Combo.AdicionarLinha({QString::number(Produto)}, Produto);
        indice = Combo.count() - 1;
    }
    Combo.setCurrentIndex(indice);
}

void Executar(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace

// ---- edit tab ----

TfrmRotinaAcougueCadastro::TfrmRotinaAcougueCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmRotinaAcougueCadastro"));
    setWindowTitle(kTitulo);
    auto* corpo = new QVBoxLayout(tbsDados);
    auto* f = new QFormLayout;
    auto* execucao = new QHBoxLayout;
    edExecucao = new platform::ui::TEditorDataHora(tbsDados);
    edExecucao->setObjectName(QStringLiteral("edExecucao"));
    btHoje = new QPushButton(QStringLiteral("Hoje"), tbsDados);
    btHoje->setObjectName(QStringLiteral("btHoje"));
    btAgora = new QPushButton(QStringLiteral("Agora"), tbsDados);
    btAgora->setObjectName(QStringLiteral("btAgora"));
    execucao->addWidget(edExecucao);
    for (QPushButton* b : {btHoje, btAgora}) {
        b->setAutoDefault(false);
        execucao->addWidget(b);
    }
    execucao->addStretch();
    cbProduto = new platform::ui::TComboColunas(tbsDados);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setMinimumWidth(420);
    cbProduto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Itens Receita")});
    cbProduto->AlinharDireita({1});
    const auto numero = [this](const char* nome, bool somenteLeitura) {
        auto* e = new QLineEdit(tbsDados);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(160);
        e->setReadOnly(somenteLeitura);
        return e;
    };
    edPesoTotal = numero("edPesoTotal", false);
    edPerda = numero("edPerda", true);
    edCustoTotal = numero("edCustoTotal", false);
    edCustoUnitario = numero("edCustoUnitario", true);
    f->addRow(QString::fromUtf8("Data Execução"), execucao);
    f->addRow(QStringLiteral("Produto a ser desmembrado."), cbProduto);
    f->addRow(QStringLiteral("Peso Total KG"), edPesoTotal);
    f->addRow(QStringLiteral("Perca Total KG"), edPerda);
    f->addRow(QStringLiteral("Preço Custo Total R$"), edCustoTotal);
    f->addRow(QString::fromUtf8("Preço Unitário R$"), edCustoUnitario);
    corpo->addLayout(f);

    auto* grupo = new QGroupBox(QStringLiteral("Produtos / Membros"), tbsDados);
    auto* g = new QVBoxLayout(grupo);
    auto* barra = new QHBoxLayout;
    btRemoverItem = new QPushButton(QStringLiteral("Remover item"), grupo);
    btRemoverItem->setObjectName(QStringLiteral("btRemoverItem"));
    btImportarReceita = new QPushButton(QStringLiteral("Importar Receita"), grupo);
    btImportarReceita->setObjectName(QStringLiteral("btImportarReceita"));
    for (QPushButton* b : {btRemoverItem, btImportarReceita}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    g->addLayout(barra);
    grdCortes = new QTableWidget(0, 2, grupo);
    grdCortes->setObjectName(QStringLiteral("grdCortes"));
    grdCortes->setHorizontalHeaderLabels(
        {QString::fromUtf8("Descrição"), QStringLiteral("Quantidade")});
    grdCortes->horizontalHeader()->setSectionResizeMode(ccProduto, QHeaderView::Stretch);
    grdCortes->setColumnWidth(ccQuantidade, 130);
    grdCortes->verticalHeader()->hide();
    grdCortes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCortes->setMinimumSize(600, 180);
    grdCortes->installEventFilter(this);
    g->addWidget(grdCortes, 1);
    lbSomaCortes = new QLabel(grupo);
    lbSomaCortes->setObjectName(QStringLiteral("lbSomaCortes"));
    lbSomaCortes->setAlignment(Qt::AlignRight);
    g->addWidget(lbSomaCortes);
    lbDica = new QLabel(kDica, grupo);
    lbDica->setWordWrap(true);
    g->addWidget(lbDica);
    corpo->addWidget(grupo, 1);

    connect(btHoje, &QPushButton::clicked, this,
            [this] { edExecucao->DefinirDataHora(DataHora(QDate::currentDate())); });
    connect(btAgora, &QPushButton::clicked, this,
            [this] { edExecucao->DefinirDataHora(QDateTime::currentDateTime()); });
    connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
    connect(btImportarReceita, &QPushButton::clicked, this, [this] { ImportarReceitaClick(); });
    for (QLineEdit* e : {edPesoTotal, edCustoTotal})
        connect(e, &QLineEdit::textChanged, this, [this] { DadosAlterados(); });
    connect(cbProduto, &QComboBox::currentIndexChanged, this, [this] { DadosAlterados(); });
    connect(grdCortes, &QTableWidget::itemChanged, this, [this] { DadosAlterados(); });
}

void TfrmRotinaAcougueCadastro::Abrir(int Codigo) {
    FAtualizando = true;
    FProdutos = ListarProdutosDesmembramento(false);
    FMembros = ListarProdutosDesmembramento(true);
    TRotinaAcougue r;
    if (Codigo > 0) {
        r = CarregarRotinaAcougue(Codigo);
        if (r.Codigo != Codigo) {
            FAtualizando = false;
            throw platform::db::DbError(mensagens_rotina::kAberta);
        }
    } else {
        r = NovaRotinaAcougue(DataHora(QDate::currentDate()));
    }
    FCarregada = r;
    cbProduto->Limpar();
    for (const TProdutoDesmembramento& p : FProdutos)
        cbProduto->AdicionarLinha({p.Descricao, QString::number(p.ItensReceita)}, p.Codigo);
    Selecionar(*cbProduto, r.Produto);
    edExecucao->DefinirDataHora(r.Execucao);
    edPesoTotal->setText(Texto3(r.PesoTotal));
    edCustoTotal->setText(Texto3(r.CustoTotal));
    ExibirCortes(r.Cortes);
    FAtualizando = false;
    DefinirTitulo(kTitulo, r.Codigo > 0);
    lbCodigo->setText(r.Codigo > 0 ? QString::number(r.Codigo) : QString());
    DadosAlterados();
}

void TfrmRotinaAcougueCadastro::AdicionarLinha(int Produto, Currency Quantidade) {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const int linha = grdCortes->rowCount();
    grdCortes->insertRow(linha);
    auto* produto = new platform::ui::TComboColunas(grdCortes);
    produto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                             QString::fromUtf8("Permite Fração"), QString::fromUtf8("Produção")});
    for (const TProdutoDesmembramento& m : FMembros)
        produto->AdicionarLinha({m.Descricao, m.Unidade, m.PermiteFracao, m.Producao}, m.Codigo);
    Selecionar(*produto, Produto);
    grdCortes->setCellWidget(linha, ccProduto, produto);
    auto* quantidade = new QTableWidgetItem(Texto3(Quantidade));
    quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdCortes->setItem(linha, ccQuantidade, quantidade);
    connect(produto, &QComboBox::currentIndexChanged, this, [this] { DadosAlterados(); });
    FAtualizando = atualizando;
    grdCortes->setCurrentCell(linha, ccQuantidade);
}

void TfrmRotinaAcougueCadastro::ExibirCortes(const QVector<TCorteRotinaAcougue>& Cortes) {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    grdCortes->setRowCount(0);
    for (const TCorteRotinaAcougue& c : Cortes)
        AdicionarLinha(c.Produto, c.Quantidade);
    FAtualizando = atualizando;
}

void TfrmRotinaAcougueCadastro::AdicionarItem() {
    AdicionarLinha(0, Currency::FromInt(1));
    DadosAlterados();
}

TRotinaAcougue TfrmRotinaAcougueCadastro::Ler() const {
    TRotinaAcougue r = FCarregada;
    r.Execucao = edExecucao->DataHora();
    r.Produto = cbProduto->currentIndex() >= 0 ? cbProduto->currentData().toInt() : 0;
    r.PesoTotal = Valor(edPesoTotal->text());
    r.CustoTotal = Valor(edCustoTotal->text());
    r.Cortes.clear();
    for (int i = 0; i < grdCortes->rowCount(); ++i) {
        TCorteRotinaAcougue c;
        const platform::ui::TComboColunas* produto = Membro(i);
        c.Produto = produto && produto->currentIndex() >= 0 ? produto->currentData().toInt() : 0;
        c.Quantidade = Valor(grdCortes->item(i, ccQuantidade)->text());
        r.Cortes.append(c);
    }
    return r;
}

platform::ui::TComboColunas* TfrmRotinaAcougueCadastro::Membro(int Linha) const {
    return qobject_cast<platform::ui::TComboColunas*>(grdCortes->cellWidget(Linha, ccProduto));
}

void TfrmRotinaAcougueCadastro::DadosAlterados() {
    if (FAtualizando)
        return;
    const TRotinaAcougue r = Ler();
    FAtualizando = true;
    const QString perda = Texto3(PerdaRotina(r));
    const QString unitario = Texto3(CustoUnitarioRotina(r.CustoTotal, r.PesoTotal));
    if (edPerda->text() != perda)
        edPerda->setText(perda);
    if (edCustoUnitario->text() != unitario)
        edCustoUnitario->setText(unitario);
    lbSomaCortes->setText(Texto3(PesoCortes(r)));
    FAtualizando = false;
}

void TfrmRotinaAcougueCadastro::ImportarReceitaClick() {
    const TRotinaAcougue r = Ler();
    if (r.PesoTotal <= Currency() || r.CustoTotal <= Currency()) {
        AvisarValidacao(kInformePesoCusto);
        return;
    }
    QVector<TCorteRotinaAcougue> receita;
    try {
        receita = CarregarReceitaDesmembramento(r.Produto);
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    if (receita.isEmpty()) {
        AvisarValidacao(kSemReceita);
        return;
    }
    if (!Perguntar(kSubstituir, QStringLiteral("Importar receita")))
        return;
    ExibirCortes(receita);
    DadosAlterados();
}

void TfrmRotinaAcougueCadastro::RemoverItemClick() {
    const int linha = grdCortes->currentRow();
    if (linha < 0 || linha >= grdCortes->rowCount())
        return;
    if (!Perguntar(kRemover, QStringLiteral("Remover")))
        return;
    grdCortes->removeRow(linha);
    DadosAlterados();
}

bool TfrmRotinaAcougueCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == grdCortes && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(Evento)->modifiers() == Qt::NoModifier &&
        (!QApplication::focusWidget() || QApplication::focusWidget() == grdCortes) &&
        (grdCortes->rowCount() == 0 || grdCortes->currentRow() == grdCortes->rowCount() - 1) &&
        btConfirma->isEnabled()) {
        AdicionarItem();
        return true;
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

// ---- list ----

void TfrmRotinaAcougueManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioRotinaAcougue>()> Criar) {
    FabricaRepositorio() = std::move(Criar);
}

void TfrmRotinaAcougueManutencao::DefinirFechamento(
    std::function<bool(int, const QString&, double)> Fechar) {
    Fechamento() = std::move(Fechar);
}

TfrmRotinaAcougueManutencao::TfrmRotinaAcougueManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmRotinaAcougueManutencao"));
    setWindowTitle(kTitulo);
    gridDados->DefinirColunas(
        {{"ID_PRODUTO_DESMEMBRAVEL", QString::fromUtf8("Rotina de açougue"), 120},
         {"PROD_DESCRICAO", QStringLiteral("Produto"), 300},
         {"QUANT_TOTAL", QStringLiteral("Peso total"), 100},
         {"DT_CADASTRO", QStringLiteral("Cadastro"), 100},
         {"DT_FECHAMENTO", QStringLiteral("Fechamento"), 100},
         {"DT_FABRICACAO", QString::fromUtf8("Execução"), 100}});
    const auto acao = [this](const char* nome, const QString& texto, const QString& dica,
                             const QString& status) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(dica);
        a->setStatusTip(status);
        a->setEnabled(false);
        men_Manutencao->addAction(a);
        BarraFerramenta->insertAction(cad_Atualizar, a);
        return a;
    };
    btnProcessar =
        acao("btnProcessar", QStringLiteral("Processar rotina"), QStringLiteral("Processar rotina"),
             QString::fromUtf8("Inicia o processamento da rotina de açougue selecionada."));
    btnImprimir = acao("btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir rotina"),
                       QString::fromUtf8("Prepara a impressão da rotina de açougue selecionada."));
    connect(btnProcessar, &QAction::triggered, this,
            [this] { Executar([this] { ProcessarClick(); }); });
    connect(btnImprimir, &QAction::triggered, this,
            [this] { Executar([this] { ImprimirClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] { EditarClick(); });
}

TfrmRotinaAcougueManutencao::~TfrmRotinaAcougueManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmRotinaAcougueManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                        bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FPodeExportar = PodeExportar;
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmRotinaAcougueManutencao>>(*this));
    ConfigurarExportacao(kTitulo, PodeExportar);
    framework::TCampoBusca codigo = framework::TCampoBusca::Criar(
        QStringLiteral("ID_PRODUTO_DESMEMBRAVEL"), QString::fromUtf8("Código"),
        framework::TModoBusca::bmInteiroExato, QString(), true);
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código, descrição ou situação"),
        {codigo,
         framework::TCampoBusca::Criar(QStringLiteral("PROD_DESCRICAO"),
                                       QString::fromUtf8("Descrição"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Escolha(QStringLiteral("SITUACAO"), QString::fromUtf8("Situação"),
                                         {{QStringLiteral("Aberta"), QStringLiteral("Aberta")},
                                          {QStringLiteral("Fechada"), QStringLiteral("Fechada")}},
                                         QString(), false),
         framework::TCampoBusca::Criar(QStringLiteral("ID_PRODUTO"),
                                       QString::fromUtf8("Código do produto"),
                                       framework::TModoBusca::bmInteiroExato, QString(), false)},
        true, true, {});
    cbCampoPeriodo->clear();
    cbCampoPeriodo->addItems({QStringLiteral("Todas as datas"), QStringLiteral("Cadastro"),
                              QStringLiteral("Fechamento"), QString::fromUtf8("Execução")});
    const QDate hoje = QDate::currentDate();
    ConfigurarPeriodo(edPeriodoInicio, edPeriodoFim, hoje.addDays(-29), hoje, cbCampoPeriodo,
                      {QString(), QStringLiteral("DT_CADASTRO"), QStringLiteral("DT_FECHAMENTO"),
                       QStringLiteral("DT_FABRICACAO")},
                      1, {});
    try {
        Recarregar(0);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

TfrmRotinaAcougueManutencao* TfrmRotinaAcougueManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmRotinaAcougueManutencao>(
        AOwner, kMenuRotinaAcougue);
}

int TfrmRotinaAcougueManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_PRODUTO_DESMEMBRAVEL")).toInt();
}

bool TfrmRotinaAcougueManutencao::RotinaAberta() const {
    return CodigoSelecionado() >= 1 && Lista.Value(QStringLiteral("DT_FECHAMENTO")).isNull();
}

void TfrmRotinaAcougueManutencao::Recarregar(int Posicionar) {
    const int alvo = Posicionar > 0 ? Posicionar : CodigoSelecionado();
    ListarRotinasAcougue(*FConexao, Lista);
    const int peso = Lista.FieldIndex(QStringLiteral("QUANT_TOTAL"));
    if (peso >= 0)
        Lista.FieldDefRef(peso).displayFormat = QStringLiteral(",0.000");
    ReaplicarBusca();
    if (alvo > 0)
        Lista.Locate({QStringLiteral("ID_PRODUTO_DESMEMBRAVEL")}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmRotinaAcougueManutencao::AtualizarAcoes() {
    const bool livre = !FCadastro;
    const bool aberta = RotinaAberta();
    AtualizarAcoesCadastro(livre, livre && aberta, livre && aberta);
    btnProcessar->setEnabled(livre && aberta &&
                             PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar));
    btnImprimir->setEnabled(livre && CodigoSelecionado() > 0 && FPodeExportar);
}

void TfrmRotinaAcougueManutencao::AtualizarClick() {
    try {
        Recarregar(0);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmRotinaAcougueManutencao::NovoClick() {
    if (!FCadastro && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

void TfrmRotinaAcougueManutencao::EditarClick() {
    if (!FCadastro && RotinaAberta() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirCadastro(CodigoSelecionado());
}

void TfrmRotinaAcougueManutencao::AbrirCadastro(int Codigo) {
    auto* cadastro = new TfrmRotinaAcougueCadastro(this);
    try {
        cadastro->Abrir(Codigo);
    } catch (...) {
        delete cadastro;
        throw;
    }
    FOriginal = cadastro->Ler();
    FGravacaoIndeterminada = false;
    FCadastro = cadastro;
    MostrarCadastro(
        cadastro, [this] { Salvar(); },
        [this] {
            FCadastro = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmRotinaAcougueManutencao::Salvar() {
    if (!FCadastro || FGravacaoIndeterminada)
        return;
    const bool novo = FOriginal.Codigo == 0;
    int codigo = 0;
    try {
        auto repositorio =
            FabricaRepositorio() ? FabricaRepositorio()() : CriarRepositorioRotinaAcougue();
        codigo = GravarRotinaAcougue(*repositorio, FOriginal, FCadastro->Ler(),
                                     PermiteAcaoCadastro(novo ? TAcaoCadastroSimples::csIncluir
                                                              : TAcaoCadastroSimples::csEditar));
    } catch (const framework::EArgumentException& e) {
        FCadastro->AvisarValidacao(e.Mensagem());
        return;
    } catch (const EGravacaoRotinaIndeterminada& e) {
        FGravacaoIndeterminada = true;
        FCadastro->btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    FCadastro = nullptr;
    EncerrarCadastro();
    Recarregar(codigo);
}

void TfrmRotinaAcougueManutencao::ExcluirClick() {
    if (FCadastro || !RotinaAberta() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    const int codigo = CodigoSelecionado();
    if (!Perguntar(QString::fromUtf8("Excluir a rotina de açougue %1?").arg(codigo),
                   QString::fromUtf8("Exclusão de rotina de açougue")))
        return;
    try {
        ExcluirRotinaAcougue(codigo);
    } catch (...) {
        Recarregar(0);
        throw;
    }
    Recarregar(0);
}

void TfrmRotinaAcougueManutencao::ProcessarClick() {
    if (!btnProcessar->isEnabled())
        return;
    const int codigo = CodigoSelecionado();
    if (Lista.Value(QStringLiteral("DT_FABRICACAO")).isNull()) {
        TMensagemControl::ShowErro(kSemExecucao);
        return;
    }
    const QString descricao = Lista.Value(QStringLiteral("PROD_DESCRICAO")).toString();
    const QVariant total = Lista.Value(QStringLiteral("QUANT_TOTAL"));
    const double peso = total.metaType() == QMetaType::fromType<Currency>()
                            ? total.value<Currency>().ToDouble()
                            : total.toDouble();
    if (Fechamento())
        Fechamento()(codigo, descricao, peso);
    else
        TfrmRotinaAcougueFechamento::Executar(codigo, descricao, peso);
    Recarregar(codigo);
}

void TfrmRotinaAcougueManutencao::ImprimirClick() {
    if (!btnImprimir->isEnabled())
        return;
    TfrmPreviaRotinaAcougue::Exibir(CodigoSelecionado());
}

void RegistrarTelasRotinaAcougue(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmRotinaAcougueManutencao"),
        [](QWidget* dono, const QString&) { TfrmRotinaAcougueManutencao::AbrirPeloMenu(dono); });
}

}  // namespace products
