#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "purchasing/quotations/core/propostas_cotacao.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace purchasing {

using framework::TMensagemControl;
using platform::base::Currency;
namespace msg = mensagens_cadastro_cotacao;

namespace {

int Campo(const platform::db::MemoryTable& t, const char* nome) {
    return t.FieldIndex(QLatin1String(nome));
}

// A lookup table of CODIGO/DESCRICAO from two columns of a table.
platform::db::MemoryTable ComoLookup(const platform::db::MemoryTable& t, const char* chave,
                                     const std::function<QString(int)>& Texto) {
    platform::db::MemoryTable r;
    platform::db::MemoryField c;
    c.name = QStringLiteral("CODIGO");
    r.AddField(c);
    c.name = QStringLiteral("DESCRICAO");
    r.AddField(c);
    r.Open();
    for (int n = 0; n < t.RecordCount(); ++n)
        r.Append({t.ValueAt(n, Campo(t, chave)), Texto(n)});
    return r;
}

QDoubleSpinBox* Quantidade(QWidget* pai, const char* nome) {
    auto* e = new QDoubleSpinBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDecimals(3);
    e->setRange(0, 999999999);
    e->setGroupSeparatorShown(true);
    return e;
}

Currency ParaMoeda(double v) {
    return Currency::FromDoubleBankers(v);
}

QString Quantia(Currency c) {
    return FormatarQuantidadeCotacao(c.ToDouble());
}

}  // namespace

// ---- Item tab ----

TfrmCotacaoCadastroItem::TfrmCotacaoCadastroItem(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoCadastroItem"));
    setWindowTitle(QString::fromUtf8("Item da cotação"));
    auto* grade = new QGridLayout(tbsDados);
    SeletorProduto = new registrations::TLookupCodigo(tbsDados);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    SeletorProduto->setMinimumWidth(420);
    auto* rotulo = new QLabel(
        QString::fromUtf8("Código do Produto, Código de Barras ou Descrição do Produto *"),
        tbsDados);
    rotulo->setBuddy(SeletorProduto);
    grade->addWidget(rotulo, 0, 0, 1, 4);
    grade->addWidget(SeletorProduto, 1, 0, 1, 4);
    ID_UNIDADE = new registrations::TLookupCodigo(tbsDados);
    ID_UNIDADE->setObjectName(QStringLiteral("ID_UNIDADE"));
    QT_PEDIDA = Quantidade(tbsDados, "QT_PEDIDA");
    QT_EMBALAGEM = Quantidade(tbsDados, "QT_EMBALAGEM");
    const char* rotulos[] = {"Unidade *", "Quantidade *", "Embalagem *"};
    QWidget* editores[] = {ID_UNIDADE, QT_PEDIDA, QT_EMBALAGEM};
    for (int n = 0; n < 3; ++n) {
        auto* r = new QLabel(QString::fromUtf8(rotulos[n]), tbsDados);
        r->setBuddy(editores[n]);
        grade->addWidget(r, 2, n);
        grade->addWidget(editores[n], 3, n);
    }
    OBSERVACAO = new QLineEdit(tbsDados);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    OBSERVACAO->setMaxLength(300);
    auto* ro = new QLabel(QString::fromUtf8("Observações"), tbsDados);
    ro->setBuddy(OBSERVACAO);
    grade->addWidget(ro, 4, 0, 1, 4);
    grade->addWidget(OBSERVACAO, 5, 0, 1, 4);
    grade->setRowStretch(6, 1);
    connect(SeletorProduto, &QComboBox::currentIndexChanged, this, [this] {
        if (!FAtualizando)
            ProdutoEscolhido();
    });
}

void TfrmCotacaoCadastroItem::Abrir(const TItemRascunhoCotacao& Item,
                                    const platform::db::MemoryTable& ProdutosLista,
                                    const platform::db::MemoryTable& Unidades) {
    FAtualizando = true;
    Produtos = ProdutosLista;
    SeletorProduto->Carregar(ComoLookup(Produtos, "PROD_IDPRODUTO", [this](int n) {
        return QStringLiteral("%1 - %2 (%3)")
            .arg(Produtos.ValueAt(n, Campo(Produtos, "PROD_IDPRODUTO")).toInt(), 6, 10,
                 QLatin1Char('0'))
            .arg(Produtos.ValueAt(n, Campo(Produtos, "PROD_DESCRICAO")).toString(),
                 FormatarQuantidadeCotacao(
                     NumeroCotacao(Produtos.ValueAt(n, Campo(Produtos, "PROD_QTESTOQUE")))));
    }));
    ID_UNIDADE->Carregar(ComoLookup(Unidades, "UNI_IDUNIDADE", [&Unidades](int n) {
        return Unidades.ValueAt(n, Campo(Unidades, "UNI_IDUNIDADE")).toString().trimmed() +
               QStringLiteral(" - ") +
               Unidades.ValueAt(n, Campo(Unidades, "UNI_DESCRICAO")).toString();
    }));
    FProdutoOriginal = Item.ProdutoOriginal;
    FProduto = Item.Produto;
    SeletorProduto->Selecionar(Item.Produto > 0 ? QVariant(Item.Produto) : QVariant());
    ID_UNIDADE->Selecionar(Item.Unidade);
    QT_PEDIDA->setValue(Item.Quantidade.ToDouble());
    QT_EMBALAGEM->setValue(Item.Embalagem.ToDouble());
    OBSERVACAO->setText(Item.Observacao);
    DefinirTitulo(QString::fromUtf8("Item da cotação"), false);
    FAtualizando = false;
}

void TfrmCotacaoCadastroItem::ProdutoEscolhido() {
    const int codigo = SeletorProduto->CodigoInteiro();
    if (codigo <= 0 || codigo == FProduto)
        return;
    const int linha = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {codigo});
    if (linha < 0)
        return;
    FProduto = codigo;
    ID_UNIDADE->Selecionar(Produtos.ValueAt(linha, Campo(Produtos, "PROD_IDUNIDADE")));
}

TItemRascunhoCotacao TfrmCotacaoCadastroItem::Ler() const {
    TItemRascunhoCotacao i;
    i.ProdutoOriginal = FProdutoOriginal;
    i.Produto = SeletorProduto->CodigoInteiro();
    i.Unidade = ID_UNIDADE->Codigo().toString().trimmed();
    i.Quantidade = ParaMoeda(QT_PEDIDA->value());
    i.Embalagem = ParaMoeda(QT_EMBALAGEM->value());
    i.Observacao = OBSERVACAO->text();
    if (i.Produto <= 0 || i.Unidade.isEmpty() || i.Quantidade <= Currency() ||
        i.Embalagem <= Currency())
        throw framework::EArgumentException(msg::kConfiraItem);
    return i;
}

void TfrmCotacaoCadastroItem::CarregarProdutos() {
    const int atual = SeletorProduto->CodigoInteiro();
    CarregarProdutosCotacao(Produtos, FDefinicao);
    FAtualizando = true;
    SeletorProduto->Carregar(ComoLookup(Produtos, "PROD_IDPRODUTO", [this](int n) {
        return QStringLiteral("%1 - %2")
            .arg(Produtos.ValueAt(n, Campo(Produtos, "PROD_IDPRODUTO")).toInt(), 6, 10,
                 QLatin1Char('0'))
            .arg(Produtos.ValueAt(n, Campo(Produtos, "PROD_DESCRICAO")).toString());
    }));
    SeletorProduto->Selecionar(atual > 0 ? QVariant(atual) : QVariant());
    FAtualizando = false;
}

void TfrmCotacaoCadastroItem::AtualizarAoAtivarAba() {
    try {
        CarregarProdutos();
    } catch (const std::exception& e) {
        ExibirMensagem(msg::kAtualizarProdutos + platform::db::ErrorText(e));
    }
}

// ---- Quotation tab ----

TfrmCotacaoCadastro::TfrmCotacaoCadastro(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoCadastro"));
    setWindowTitle(QString::fromUtf8("Cotação"));
    auto* raiz = new QVBoxLayout(tbsDados);
    FDados = new QWidget(tbsDados);
    auto* corpo = new QVBoxLayout(FDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    auto* dados = new QGroupBox(QString::fromUtf8("Dados da cotação"), FDados);
    auto* grade = new QGridLayout(dados);
    DT_CADASTRO = new platform::ui::TEditorData(dados);
    DT_CADASTRO->setObjectName(QStringLiteral("DT_CADASTRO"));
    DESCRICAO = new QLineEdit(dados);
    DESCRICAO->setObjectName(QStringLiteral("DESCRICAO"));
    DESCRICAO->setMaxLength(100);
    OBSERVACAO = new QPlainTextEdit(dados);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    OBSERVACAO->setFixedHeight(54);
    connect(OBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = OBSERVACAO->toPlainText();
        if (t.size() > 300) {
            OBSERVACAO->setPlainText(t.left(300));
            OBSERVACAO->moveCursor(QTextCursor::End);
        }
    });
    const char* rotulos[] = {"Cadastro :", "Descrição :", "Observação :"};
    QWidget* editores[] = {DT_CADASTRO, DESCRICAO, OBSERVACAO};
    for (int n = 0; n < 3; ++n) {
        auto* r = new QLabel(QString::fromUtf8(rotulos[n]), dados);
        r->setBuddy(editores[n]);
        grade->addWidget(r, n, 0, Qt::AlignTop);
        grade->addWidget(editores[n], n, 1);
    }
    corpo->addWidget(dados);

    auto* itens = new QGroupBox(QStringLiteral("Itens do pedido"), FDados);
    auto* li = new QVBoxLayout(itens);
    auto* botoes = new QHBoxLayout;
    const auto botao = [itens, botoes](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), itens);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    btItemNovo = botao("btItemNovo", "Incluir item");
    btItemAlterar = botao("btItemAlterar", "Editar item");
    btItemDelete = botao("btItemDelete", "Remover item");
    btItemImportar = botao("btItemImportar", "Importar itens");
    btItemImportar->setToolTip(
        QString::fromUtf8("Inclui na cotação os produtos conforme o estoque mínimo."));
    botoes->addStretch(1);
    li->addLayout(botoes);
    gridItens = new QTableWidget(0, 4, itens);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->setHorizontalHeaderLabels({QString::fromUtf8("Descrição do Produto"),
                                          QStringLiteral("Quantidade"), QStringLiteral("Unidade"),
                                          QStringLiteral("Embalagem")});
    gridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    gridItens->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridItens->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gridItens->horizontalHeader()->setMinimumSectionSize(80);
    gridItens->setMinimumSize(600, 160);
    li->addWidget(gridItens);
    corpo->addWidget(itens, 1);
    raiz->addWidget(FDados, 1);
    pnEditorItem = new QWidget(tbsDados);
    pnEditorItem->setObjectName(QStringLiteral("pnEditorItem"));
    auto* le = new QVBoxLayout(pnEditorItem);
    le->setContentsMargins(0, 0, 0, 0);
    pnEditorItem->hide();
    raiz->addWidget(pnEditorItem, 1);

    const auto executar = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(btItemNovo, &QPushButton::clicked, this,
            [=, this] { executar([this] { btItemNovoClick(); }); });
    connect(btItemAlterar, &QPushButton::clicked, this,
            [=, this] { executar([this] { btItemAlterarClick(); }); });
    connect(btItemDelete, &QPushButton::clicked, this,
            [=, this] { executar([this] { btItemDeleteClick(); }); });
    connect(btItemImportar, &QPushButton::clicked, this,
            [=, this] { executar([this] { btItemImportarClick(); }); });
    connect(gridItens, &QTableWidget::itemDoubleClicked, this,
            [=, this] { executar([this] { btItemAlterarClick(); }); });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

void TfrmCotacaoCadastro::Abrir(int Codigo) {
    if (Codigo < 1) {
        FOriginal = {};
        FOriginal.Cadastro = QDate::currentDate();
    } else {
        CarregarRascunhoCotacao(Codigo, FOriginal, FDefinicao);
    }
    FRascunho = FOriginal;
    FCodigoGravado = 0;
    CarregarTabelasApoioCotacao(Produtos, Unidades, FDefinicao);
    DT_CADASTRO->DefinirData(FRascunho.Cadastro);
    DESCRICAO->setText(FRascunho.Descricao);
    OBSERVACAO->setPlainText(FRascunho.Observacao);
    lbCodigo->setText(QString::number(FRascunho.Codigo));
    DefinirTitulo(QString::fromUtf8("Cotação"), FRascunho.Codigo > 0);
    AtualizarItens();
}

void TfrmCotacaoCadastro::AtualizarItens() {
    const int atual = gridItens->currentRow();
    gridItens->setRowCount(0);
    for (const TItemRascunhoCotacao& i : FRascunho.Itens) {
        const int linha = gridItens->rowCount();
        gridItens->insertRow(linha);
        const int p = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {i.Produto});
        const QString descricao =
            p >= 0 ? Produtos.ValueAt(p, Campo(Produtos, "PROD_DESCRICAO")).toString()
                   : QString::number(i.Produto);
        const QString textos[] = {descricao, Quantia(i.Quantidade), i.Unidade,
                                  Quantia(i.Embalagem)};
        for (int c = 0; c < 4; ++c) {
            auto* celula = new QTableWidgetItem(textos[c]);
            if (c == 1 || c == 3)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gridItens->setItem(linha, c, celula);
        }
    }
    if (gridItens->rowCount() > 0)
        gridItens->setCurrentCell(atual >= 0 && atual < gridItens->rowCount() ? atual : 0, 0);
    const bool linha = gridItens->currentRow() >= 0;
    btItemAlterar->setEnabled(linha);
    btItemDelete->setEnabled(linha);
}

void TfrmCotacaoCadastro::AbrirEditorItem(int Indice) {
    if (FEditor)
        return;
    TItemRascunhoCotacao item;
    if (Indice < 0) {
        item.Quantidade = Currency::FromInt(1);
        item.Embalagem = Currency::FromInt(1);
        item.Unidade = QStringLiteral("UN");
    } else {
        item = FRascunho.Itens.at(Indice);
    }
    FIndiceEdicao = Indice;
    auto* editor = new TfrmCotacaoCadastroItem(pnEditorItem, FDefinicao);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->setWindowFlags(Qt::Widget);
    editor->Abrir(item, Produtos, Unidades);
    editor->ConfigurarAcoes([this] { ConfirmarItem(); }, [this] { FecharEditorItem(); });
    FEditor = editor;
    FDados->hide();
    pnBotton->hide();
    pnEditorItem->layout()->addWidget(editor);
    pnEditorItem->show();
    editor->show();
    editor->FocarCampos();
}

void TfrmCotacaoCadastro::ConfirmarItem() {
    if (!FEditor)
        return;
    TItemRascunhoCotacao item;
    try {
        item = FEditor->Ler();
    } catch (const framework::EArgumentException& e) {
        FEditor->AvisarValidacao(e.Mensagem());
        return;
    }
    for (int n = 0; n < FRascunho.Itens.size(); ++n)
        if (n != FIndiceEdicao && FRascunho.Itens[n].Produto == item.Produto) {
            FEditor->AvisarValidacao(msg::kProdutoNaCotacao);
            return;
        }
    if (FIndiceEdicao < 0)
        FRascunho.Itens.append(item);
    else
        FRascunho.Itens[FIndiceEdicao] = item;
    AtualizarItens();
    if (FIndiceEdicao < 0)
        gridItens->setCurrentCell(gridItens->rowCount() - 1, 0);
    FecharEditorItem();
}

void TfrmCotacaoCadastro::FecharEditorItem() {
    if (!FEditor)
        return;
    TfrmCotacaoCadastroItem* editor = FEditor;
    FEditor = nullptr;
    editor->hide();
    editor->deleteLater();
    pnEditorItem->hide();
    FDados->show();
    pnBotton->show();
    FocarCampos();
}

void TfrmCotacaoCadastro::btItemNovoClick() {
    AbrirEditorItem(-1);
}

void TfrmCotacaoCadastro::btItemAlterarClick() {
    const int linha = gridItens->currentRow();
    if (linha < 0 || linha >= FRascunho.Itens.size())
        return;
    AbrirEditorItem(linha);
}

void TfrmCotacaoCadastro::btItemDeleteClick() {
    const int linha = gridItens->currentRow();
    if (linha < 0 || linha >= FRascunho.Itens.size())
        return;
    if (TMensagemControl::ShowConfirmacao(msg::kRemoverItem, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    FRascunho.Itens.removeAt(linha);
    AtualizarItens();
}

void TfrmCotacaoCadastro::btItemImportarClick() {
    if (TMensagemControl::ShowConfirmacao(msg::kImportar) != framework::mrYes)
        return;
    QList<TItemRascunhoCotacao> candidatos;
    ItensAbaixoDoMinimo(candidatos, FDefinicao);
    if (candidatos.isEmpty()) {
        TMensagemControl::ShowAviso(QStringLiteral("Importar"), msg::kSemItensMinimo);
        return;
    }
    for (const TItemRascunhoCotacao& c : candidatos) {
        bool presente = false;
        for (const TItemRascunhoCotacao& i : FRascunho.Itens)
            presente = presente || i.Produto == c.Produto;
        if (!presente)
            FRascunho.Itens.append(c);
    }
    AtualizarItens();
}

void TfrmCotacaoCadastro::LerCabecalho() {
    FRascunho.Cadastro = DT_CADASTRO->Data();
    FRascunho.Descricao = DESCRICAO->text();
    FRascunho.Observacao = OBSERVACAO->toPlainText();
}

bool TfrmCotacaoCadastro::SalvarRascunho() {
    if (!SalvarHabilitado())
        return false;
    LerCabecalho();
    try {
        FCodigoGravado = GravarCotacao(*CriarRepositorioCotacao(FDefinicao), FOriginal, FRascunho);
        return true;
    } catch (const EGravacaoCotacaoIndeterminada& e) {
        MarcarIndeterminado(e.Mensagem());
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        return false;
    }
}

framework::TfrmBasicaCadastroAba* TfrmCotacaoCadastro::EditorAtivo() {
    if (FEditor)
        return FEditor;
    return this;
}

void TfrmCotacaoCadastro::AtualizarAoAtivarAba() {
    if (FEditor)
        FEditor->AtualizarAoAtivarAba();
}

}  // namespace purchasing
