#include "products/production/ui/frm_producao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/production/store/repositorio_producao.h"
#include "products/production/ui/impressao_producao.h"
#include "products/search/ui/frm_produto_busca.h"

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
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;
using namespace mensagens_telas_producao;

namespace {

enum ColunaInsumo { ciCodigo = 0, ciInsumo = 1, ciQuantidade = 2 };

std::function<std::unique_ptr<IRepositorioProducao>()>& FabricaRepositorio() {
    static std::function<std::unique_ptr<IRepositorioProducao>()> f;
    return f;
}

bool Perguntar(const QString& Mensagem, const QString& Titulo) {
    return TMensagemControl::ShowCaixa(Mensagem, Titulo,
                                       framework::MB_YESNO | framework::MB_ICONQUESTION |
                                           framework::MB_DEFBUTTON2) == framework::mrYes;
}

QString TextoQuantidade(Currency Quantidade) {
    return Quantidade.ToString(4);
}

// The quantity to produce: a whole number with thousands grouping ("1.500").
QString TextoQuantidadeProduzida(qint64 Quantidade) {
    return platform::report::FormatFloat(QStringLiteral(",#0"), qlonglong(Quantidade),
                                         platform::base::TFormatSettings::Brazilian());
}

qint64 QuantidadeProduzida(const QString& Texto) {
    return QString(Texto).remove(QLatin1Char('.')).trimmed().toLongLong();
}

QDateTime DataHora(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

void Executar(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// The component cell is edited in a drop-down of the available components: a row chosen there
// is taken as it is, a typed text goes to the cell's validation (code, barcode, text).
class TDelegadoInsumo : public QStyledItemDelegate {
public:
    explicit TDelegadoInsumo(TfrmProducaoCadastro& Aba) : QStyledItemDelegate(&Aba), FAba(Aba) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& Opcao,
                          const QModelIndex& Indice) const override {
        if (Indice.column() != ciInsumo)
            return QStyledItemDelegate::createEditor(parent, Opcao, Indice);
        auto* combo = new platform::ui::TComboColunas(parent);
        combo->setObjectName(QStringLiteral("cbInsumo"));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setMaxLength(200);
        FAba.PreencherInsumos(*combo);
        return combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override {
        auto* combo = qobject_cast<platform::ui::TComboColunas*>(Editor);
        if (!combo) {
            QStyledItemDelegate::setEditorData(Editor, Indice);
            return;
        }
        combo->setCurrentIndex(combo->findData(FAba.InsumoDaLinha(Indice.row())));
        combo->setEditText(Indice.data().toString());
        combo->lineEdit()->selectAll();
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo,
                      const QModelIndex& Indice) const override {
        auto* combo = qobject_cast<platform::ui::TComboColunas*>(Editor);
        if (!combo) {
            QStyledItemDelegate::setModelData(Editor, Modelo, Indice);
            return;
        }
        const int escolhido = combo->currentIndex();
        if (escolhido >= 0 && combo->itemText(escolhido) == combo->currentText())
            FAba.InsumoEscolhido(Indice.row(), combo->itemData(escolhido).toInt());
        else
            Modelo->setData(Indice, combo->currentText());
    }

private:
    TfrmProducaoCadastro& FAba;
};

}  // namespace

// ---- edit tab ----

TfrmProducaoCadastro::TfrmProducaoCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmProducaoCadastro"));
    setWindowTitle(QStringLiteral("Ordem de Produção"));
    auto* corpo = new QVBoxLayout(tbsDados);
    auto* f = new QFormLayout;
    edCadastro = new platform::ui::TEditorData(tbsDados);
    edCadastro->setObjectName(QStringLiteral("edCadastro"));
    edCadastro->setReadOnly(true);
    edFabricacao = new platform::ui::TEditorData(tbsDados);
    edFabricacao->setObjectName(QStringLiteral("edFabricacao"));
    cbProduto = new platform::ui::TComboColunas(tbsDados);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setMinimumWidth(420);
    cbProduto->DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                               QString::fromUtf8("Permite Fração")});
    edQuantidade = new QLineEdit(tbsDados);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    edQuantidade->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,9}|[0-9]{1,3}(\\.[0-9]{3}){1,2}")),
        edQuantidade));
    edQuantidade->setAlignment(Qt::AlignRight);
    edQuantidade->setStyleSheet(QStringLiteral("color: blue;"));
    edQuantidade->setMaximumWidth(140);
    f->addRow(QStringLiteral("Data de Cadastro"), edCadastro);
    f->addRow(QStringLiteral("Data Fabricacao"), edFabricacao);
    f->addRow(QStringLiteral("Produto:"), cbProduto);
    f->addRow(QStringLiteral("Quantidade"), edQuantidade);
    corpo->addLayout(f);

    auto* grupo = new QGroupBox(QStringLiteral("Produtos / Insumos"), tbsDados);
    auto* g = new QVBoxLayout(grupo);
    auto* barra = new QHBoxLayout;
    btRemoverItem = new QPushButton(QStringLiteral("Remover item"), grupo);
    btRemoverItem->setObjectName(QStringLiteral("btRemoverItem"));
    btBuscarInsumo = new QPushButton(QStringLiteral("Buscar insumo"), grupo);
    btBuscarInsumo->setObjectName(QStringLiteral("btBuscarInsumo"));
    btImportarReceita = new QPushButton(QStringLiteral("Importar Receita"), grupo);
    btImportarReceita->setObjectName(QStringLiteral("btImportarReceita"));
    for (QPushButton* b : {btRemoverItem, btBuscarInsumo, btImportarReceita}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    g->addLayout(barra);
    grdInsumos = new QTableWidget(0, 3, grupo);
    grdInsumos->setObjectName(QStringLiteral("grdInsumos"));
    grdInsumos->setHorizontalHeaderLabels(
        {QString::fromUtf8("Código"), QStringLiteral("Insumo"), QStringLiteral("Quantidade")});
    grdInsumos->horizontalHeader()->setSectionResizeMode(ciInsumo, QHeaderView::Stretch);
    grdInsumos->setColumnWidth(ciCodigo, 80);
    grdInsumos->setColumnWidth(ciQuantidade, 120);
    grdInsumos->verticalHeader()->hide();
    grdInsumos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdInsumos->setMinimumSize(640, 220);
    grdInsumos->setItemDelegateForColumn(ciInsumo, new TDelegadoInsumo(*this));
    grdInsumos->installEventFilter(this);
    g->addWidget(grdInsumos, 1);
    lbDica = new QLabel(kDica, grupo);
    lbDica->setWordWrap(true);
    g->addWidget(lbDica);
    corpo->addWidget(grupo, 1);

    connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
    connect(btBuscarInsumo, &QPushButton::clicked, this, [this] { BuscarInsumoClick(); });
    connect(btImportarReceita, &QPushButton::clicked, this, [this] { ImportarReceitaClick(); });
    connect(edQuantidade, &QLineEdit::editingFinished, this, [this] { QuantidadeValidada(); });
    connect(grdInsumos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FAtualizando && item->column() == ciInsumo)
            InsumoDigitado(item->row(), item->text());
    });
}

void TfrmProducaoCadastro::Abrir(int Codigo) {
    FAtualizando = true;
    FProdutos = ListarProdutosProducao(QStringLiteral("P"));
    FInsumos = ListarProdutosProducao(QStringLiteral("T"));
    TOrdemProducao o;
    if (Codigo > 0) {
        o = CarregarOrdemProducao(Codigo);
        if (o.Codigo != Codigo) {
            FAtualizando = false;
            throw platform::db::DbError(mensagens_producao::kSituacao);
        }
    } else {
        o.Cadastro = DataHora(QDate::currentDate());
        o.Quantidade = 1;
    }
    FCarregada = o;
    cbProduto->Limpar();
    for (const TProdutoProducao& p : FProdutos)
        cbProduto->AdicionarLinha({p.Descricao, p.Unidade, p.PermiteFracao}, p.Codigo);
    int indice = cbProduto->findData(o.Produto);
    if (indice < 0 && o.Produto > 0) {
        cbProduto->AdicionarLinha({QString::number(o.Produto)}, o.Produto);
        indice = cbProduto->count() - 1;
    }
    cbProduto->setCurrentIndex(indice);
    edCadastro->DefinirData(o.Cadastro.date());
    edFabricacao->DefinirData(o.Fabricacao.date());
    FQuantidade = o.Quantidade;
    edQuantidade->setText(TextoQuantidadeProduzida(o.Quantidade));
    FAtualizando = false;
    ExibirItens(o.Insumos);
    DefinirTitulo(kTituloOrdem, o.Codigo > 0);
    lbCodigo->setText(o.Codigo > 0 ? QString::number(o.Codigo) : QString());
}

void TfrmProducaoCadastro::ExibirItens(const QVector<TInsumoProducao>& Itens) {
    FAtualizando = true;
    grdInsumos->setRowCount(0);
    for (const TInsumoProducao& i : Itens) {
        const int linha = grdInsumos->rowCount();
        grdInsumos->insertRow(linha);
        auto* codigo = new QTableWidgetItem;
        codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
        grdInsumos->setItem(linha, ciCodigo, codigo);
        grdInsumos->setItem(linha, ciInsumo, new QTableWidgetItem);
        auto* quantidade = new QTableWidgetItem(TextoQuantidade(i.Quantidade));
        quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdInsumos->setItem(linha, ciQuantidade, quantidade);
        DefinirInsumo(linha, i.Produto);
    }
    FAtualizando = false;
    if (grdInsumos->rowCount() > 0)
        grdInsumos->setCurrentCell(0, ciInsumo);
}

void TfrmProducaoCadastro::AdicionarItem() {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const int linha = grdInsumos->rowCount();
    grdInsumos->insertRow(linha);
    auto* codigo = new QTableWidgetItem;
    codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
    grdInsumos->setItem(linha, ciCodigo, codigo);
    grdInsumos->setItem(linha, ciInsumo, new QTableWidgetItem);
    auto* quantidade = new QTableWidgetItem(TextoQuantidade(Currency::FromInt(1)));
    quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdInsumos->setItem(linha, ciQuantidade, quantidade);
    FAtualizando = atualizando;
    grdInsumos->setCurrentCell(linha, ciInsumo);
}

const TProdutoProducao* TfrmProducaoCadastro::Insumo(int Codigo) const {
    for (const TProdutoProducao& p : FInsumos)
        if (p.Codigo == Codigo)
            return &p;
    return nullptr;
}

void TfrmProducaoCadastro::DefinirInsumo(int Linha, int Codigo) {
    const bool atualizando = FAtualizando;
    FAtualizando = true;
    const TProdutoProducao* p = Insumo(Codigo);
    grdInsumos->item(Linha, ciCodigo)->setText(Codigo > 0 ? QString::number(Codigo) : QString());
    grdInsumos->item(Linha, ciCodigo)->setData(Qt::UserRole, Codigo);
    grdInsumos->item(Linha, ciInsumo)->setText(p ? p->Descricao : QString());
    FAtualizando = atualizando;
}

TOrdemProducao TfrmProducaoCadastro::Ler() const {
    TOrdemProducao o = FCarregada;
    o.Produto = cbProduto->currentIndex() >= 0 ? cbProduto->currentData().toInt() : 0;
    o.Cadastro = DataHora(edCadastro->Data());
    o.Fabricacao = DataHora(edFabricacao->Data());
    o.Quantidade = QuantidadeProduzida(edQuantidade->text());
    o.Insumos.clear();
    for (int i = 0; i < grdInsumos->rowCount(); ++i) {
        TInsumoProducao insumo;
        insumo.Produto = grdInsumos->item(i, ciCodigo)->data(Qt::UserRole).toInt();
        insumo.Quantidade =
            platform::base::LerValorDigitado(grdInsumos->item(i, ciQuantidade)->text())
                .value_or(Currency());
        o.Insumos.append(insumo);
    }
    return o;
}

bool TfrmProducaoCadastro::Escolher(TTipoProdutoBusca Tipo, const QVector<int>& Codigos,
                                    int& Codigo) {
    Codigo = 0;
    if (EscolherProduto)
        return EscolherProduto(Tipo, Codigos, Codigo);
    return TfrmProdutoBusca::Selecionar(this, Tipo, Codigos, Codigo);
}

bool TfrmProducaoCadastro::InsumoDigitado(int Linha, const QString& Texto) {
    if (Linha < 0 || Linha >= grdInsumos->rowCount())
        return false;
    const QString texto = Texto.trimmed().left(200);
    const int atual = grdInsumos->item(Linha, ciCodigo)->data(Qt::UserRole).toInt();
    if (texto.isEmpty()) {
        DefinirInsumo(Linha, 0);
        return true;
    }
    if (const TProdutoProducao* p = Insumo(atual); p && p->Descricao == texto)
        return true;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (numero && Insumo(codigo)) {
        DefinirInsumo(Linha, codigo);
        return true;
    }
    int escolhido = 0;
    QVector<int> codigos;
    try {
        codigos = ProcurarCodigosProduto(texto);
    } catch (const std::exception& e) {
        DefinirInsumo(Linha, atual);
        AvisarValidacao(platform::db::ErrorText(e));
        return false;
    }
    if (codigos.size() == 1)
        escolhido = codigos.first();
    else if (codigos.size() > 1 &&
             !Escolher(TTipoProdutoBusca::tpbSemRestricao, codigos, escolhido))
        escolhido = 0;
    if (escolhido > 0 && Insumo(escolhido)) {
        DefinirInsumo(Linha, escolhido);
        return true;
    }
    DefinirInsumo(Linha, atual);
    AvisarValidacao(kInsumoNaoEncontrado);
    return false;
}

void TfrmProducaoCadastro::InsumoEscolhido(int Linha, int Codigo) {
    if (Linha >= 0 && Linha < grdInsumos->rowCount() && Insumo(Codigo))
        DefinirInsumo(Linha, Codigo);
}

int TfrmProducaoCadastro::InsumoDaLinha(int Linha) const {
    if (Linha < 0 || Linha >= grdInsumos->rowCount())
        return 0;
    return grdInsumos->item(Linha, ciCodigo)->data(Qt::UserRole).toInt();
}

void TfrmProducaoCadastro::PreencherInsumos(platform::ui::TComboColunas& Combo) const {
    Combo.DefinirColunas({QStringLiteral("Produto"), QStringLiteral("Unidade"),
                          QStringLiteral("Custo R$"), QString::fromUtf8("Permite Fração"),
                          QString::fromUtf8("Produção")});
    Combo.AlinharDireita({2});
    for (const TProdutoProducao& p : FInsumos)
        Combo.AdicionarLinha(
            {p.Descricao, p.Unidade, p.ValorCompra.ToString(2), p.PermiteFracao, p.Producao},
            p.Codigo);
}

void TfrmProducaoCadastro::QuantidadeValidada() {
    if (FAtualizando)
        return;
    const qint64 digitada = QuantidadeProduzida(edQuantidade->text());
    FAtualizando = true;
    edQuantidade->setText(TextoQuantidadeProduzida(digitada));
    FAtualizando = false;
    if (grdInsumos->rowCount() > 0 && digitada != FQuantidade)
        TMensagemControl::ShowAviso(QStringLiteral("Quantidade produzida"), kQuantidadeAlterada);
    FQuantidade = digitada;
}

void TfrmProducaoCadastro::ImportarReceitaClick() {
    const TOrdemProducao o = Ler();
    if (o.Quantidade <= 0) {
        AvisarValidacao(kInformeQuantidade);
        return;
    }
    QVector<TInsumoProducao> receita;
    try {
        receita = CarregarReceitaProducao(o.Produto, o.Quantidade);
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
    ExibirItens(receita);
}

void TfrmProducaoCadastro::RemoverItemClick() {
    const int linha = grdInsumos->currentRow();
    if (linha < 0 || linha >= grdInsumos->rowCount())
        return;
    if (Perguntar(kRemover, QStringLiteral("Remover")))
        grdInsumos->removeRow(linha);
}

void TfrmProducaoCadastro::BuscarInsumoClick() {
    if (!btConfirma->isEnabled())
        return;
    if (FInsumos.isEmpty()) {
        AvisarValidacao(kSemInsumos);
        return;
    }
    int codigo = 0;
    if (!Escolher(TTipoProdutoBusca::tpbInsumoProducao, {}, codigo) || codigo <= 0)
        return;
    if (!Insumo(codigo)) {
        try {
            FInsumos = ListarProdutosProducao(QStringLiteral("T"));
        } catch (const std::exception& e) {
            AvisarValidacao(platform::db::ErrorText(e));
            return;
        }
    }
    if (!Insumo(codigo)) {
        AvisarValidacao(kInsumoIndisponivel);
        return;
    }
    int linha = grdInsumos->currentRow();
    if (linha < 0 || linha >= grdInsumos->rowCount()) {
        AdicionarItem();
        linha = grdInsumos->rowCount() - 1;
    }
    DefinirInsumo(linha, codigo);
}

bool TfrmProducaoCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == grdInsumos && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(Evento)->modifiers() == Qt::NoModifier &&
        (!QApplication::focusWidget() || QApplication::focusWidget() == grdInsumos) &&
        (grdInsumos->rowCount() == 0 || grdInsumos->currentRow() == grdInsumos->rowCount() - 1) &&
        btConfirma->isEnabled()) {
        AdicionarItem();
        return true;
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

// ---- list ----

void TfrmProducaoManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioProducao>()> Criar) {
    FabricaRepositorio() = std::move(Criar);
}

std::unique_ptr<IRepositorioProducao> TfrmProducaoManutencao::Repositorio() const {
    return FabricaRepositorio() ? FabricaRepositorio()() : CriarRepositorioProducao();
}

TfrmProducaoManutencao::TfrmProducaoManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmProducaoManutencao"));
    setWindowTitle(kTitulo);
    gridDados->DefinirColunas({{"ID_PRODUCAO", QString::fromUtf8("Produção"), 80},
                               {"PROD_DESCRICAO", QStringLiteral("Produto"), 320},
                               {"QUANT_PRODUZIDA", QStringLiteral("Quantidade"), 100},
                               {"DT_CADASTRO", QStringLiteral("Cadastro"), 100},
                               {"DT_FECHAMENTO", QStringLiteral("Fechamento"), 100},
                               {"DT_FABRICACAO", QString::fromUtf8("Fabricação"), 100}});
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
    btnProcessar = acao("btnProcessar", QString::fromUtf8("Processar Produção"),
                        QString::fromUtf8("Processar produção"),
                        QString::fromUtf8("Inicia o processamento da produção selecionada."));
    btnImprimir = acao("btnImprimir", QString::fromUtf8("Imprimir produção"),
                       QString::fromUtf8("Imprimir produção"),
                       QString::fromUtf8("Prepara a impressão da produção selecionada."));
    btnRetornar =
        acao("btnRetornar", QString::fromUtf8("Retornar Produção"),
             QString::fromUtf8("Retornar produção"),
             QString::fromUtf8("Inicia a reversão do processamento da produção selecionada."));
    connect(btnProcessar, &QAction::triggered, this,
            [this] { Executar([this] { ProcessarClick(false); }); });
    connect(btnRetornar, &QAction::triggered, this,
            [this] { Executar([this] { ProcessarClick(true); }); });
    connect(btnImprimir, &QAction::triggered, this,
            [this] { Executar([this] { ImprimirClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] { EditarClick(); });
}

TfrmProducaoManutencao::~TfrmProducaoManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmProducaoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FPodeExportar = PodeExportar;
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmProducaoManutencao>>(*this));
    ConfigurarExportacao(kTitulo, PodeExportar);
    framework::TCampoBusca codigo =
        framework::TCampoBusca::Criar(QStringLiteral("ID_PRODUCAO"), QString::fromUtf8("Código"),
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
                              QStringLiteral("Fechamento"), QString::fromUtf8("Fabricação")});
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

TfrmProducaoManutencao* TfrmProducaoManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmProducaoManutencao>(AOwner,
                                                                                  kMenuProducao);
}

int TfrmProducaoManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_PRODUCAO")).toInt();
}

bool TfrmProducaoManutencao::OrdemAberta() const {
    return CodigoSelecionado() >= 1 && Lista.Value(QStringLiteral("DT_FECHAMENTO")).isNull();
}

void TfrmProducaoManutencao::Recarregar(int Posicionar) {
    const int alvo = Posicionar > 0 ? Posicionar : CodigoSelecionado();
    ListarOrdensProducao(*FConexao, Lista);
    const int quantidade = Lista.FieldIndex(QStringLiteral("QUANT_PRODUZIDA"));
    if (quantidade >= 0)
        Lista.FieldDefRef(quantidade).displayFormat = QStringLiteral(",#0");
    ReaplicarBusca();
    if (alvo > 0)
        Lista.Locate({QStringLiteral("ID_PRODUCAO")}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmProducaoManutencao::AtualizarAcoes() {
    const bool livre = !FCadastro;
    const int codigo = CodigoSelecionado();
    const bool aberta = OrdemAberta();
    const bool editar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    AtualizarAcoesCadastro(livre, livre && aberta, livre && aberta);
    btnProcessar->setEnabled(livre && aberta && editar);
    btnRetornar->setEnabled(livre && codigo > 0 && !aberta && editar);
    btnImprimir->setEnabled(livre && codigo > 0 && FPodeExportar);
}

void TfrmProducaoManutencao::AtualizarClick() {
    try {
        Recarregar(0);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmProducaoManutencao::NovoClick() {
    if (!FCadastro && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

void TfrmProducaoManutencao::EditarClick() {
    if (!FCadastro && OrdemAberta() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirCadastro(CodigoSelecionado());
}

void TfrmProducaoManutencao::AbrirCadastro(int Codigo) {
    auto* cadastro = new TfrmProducaoCadastro(this);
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

void TfrmProducaoManutencao::Salvar() {
    if (!FCadastro || FGravacaoIndeterminada)
        return;
    const bool novo = FOriginal.Codigo == 0;
    int codigo = 0;
    try {
        auto repositorio = Repositorio();
        codigo = GravarOrdemProducao(*repositorio, FOriginal, FCadastro->Ler(),
                                     PermiteAcaoCadastro(novo ? TAcaoCadastroSimples::csIncluir
                                                              : TAcaoCadastroSimples::csEditar));
    } catch (const framework::EArgumentException& e) {
        FCadastro->AvisarValidacao(e.Mensagem());
        return;
    } catch (const EOperacaoProducaoIndeterminada& e) {
        FGravacaoIndeterminada = true;
        FCadastro->btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    FCadastro = nullptr;
    EncerrarCadastro();
    Recarregar(codigo);
}

void TfrmProducaoManutencao::ExcluirClick() {
    if (FCadastro || !OrdemAberta() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    const int codigo = CodigoSelecionado();
    if (!Perguntar(QString::fromUtf8("Excluir a ordem de produção %1?").arg(codigo),
                   QString::fromUtf8("Exclusão de ordem de produção")))
        return;
    Repositorio()->Excluir(codigo);
    Recarregar(0);
}

void TfrmProducaoManutencao::ProcessarClick(bool Retornar) {
    const int codigo = CodigoSelecionado();
    if (FCadastro || codigo < 1 || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) ||
        OrdemAberta() == Retornar)
        return;
    if (!Perguntar(QString::fromUtf8("%1 a ordem de produção %2?")
                       .arg(Retornar ? QStringLiteral("Retornar") : QStringLiteral("Fechar"))
                       .arg(codigo),
                   kTituloOrdem))
        return;
    try {
        Repositorio()->Processar(codigo, Retornar, framework::UsuarioSessao().Nome(),
                                 framework::NomeTerminal());
    } catch (const std::exception& e) {
        try {
            Recarregar(codigo);
        } catch (const std::exception&) {
        }
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar(codigo);
}

void TfrmProducaoManutencao::ImprimirClick() {
    if (!btnImprimir->isEnabled())
        return;
    TfrmPreviaImpressaoProducao::Exibir(CodigoSelecionado());
}

void RegistrarTelasProducao(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmProducaoManutencao"),
        [](QWidget* dono, const QString&) { TfrmProducaoManutencao::AbrirPeloMenu(dono); });
}

}  // namespace products
