/*
 * Builds the editing form of a service order: a tab control with header, objects, items, services,
 * billing, card, cheque and travel pages, and the wiring of their controls. Header controls write
 * into the Cabecalho record, while the other pages each show a grid over their own data. The
 * FExibindo check keeps values that the form itself displays from being taken as edits. The
 * constructor builds the header, then the grids, then the payment pages, which fixes the order of
 * the tabs. Button clicks go to handlers of the form, several of them through Executar.
 */
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"

#include "framework/session/store/usuario.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data_hora.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "serviceorders/general/core/abas_ficha_os_geral.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/campos_os_geral.h"
#include "serviceorders/general/store/catalogos_os_geral.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro_objeto.h"
#include "serviceorders/general/ui/grade_edicao_os_geral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace serviceorders {

using platform::db::MemoryTable;
using TTipo = TColunaEdicaoOSGeral::TTipo;

namespace {

// One clock for all instances of the form. It is separate from the clock of the order writers, so
// setting one does not move the other.
std::function<QDateTime()>& Relogio() {
    static std::function<QDateTime()> r;
    return r;
}

// The base of the column builders: Lista starts from it, and Soma and Tamanho adjust its result.
// Columns are editable unless somenteLeitura is passed.
TColunaEdicaoOSGeral Col(const char* campo, const QString& titulo, TTipo tipo,
                         bool somenteLeitura = false) {
    TColunaEdicaoOSGeral c;
    c.Campo = QString::fromLatin1(campo);
    c.Titulo = titulo;
    c.Tipo = tipo;
    c.SomenteLeitura = somenteLeitura;
    return c;
}

// Makes a column whose field holds a key of the catalogue (chave) while another catalogue field
// (exibicao) supplies the text. The catalogue is kept as a pointer, so it must outlive the column.
TColunaEdicaoOSGeral Lista(const char* campo, const QString& titulo, MemoryTable* catalogo,
                           const char* chave, const char* exibicao) {
    TColunaEdicaoOSGeral c = Col(campo, titulo, TTipo::Lista);
    c.Catalogo = catalogo;
    c.Chave = QString::fromLatin1(chave);
    c.Exibicao = QString::fromLatin1(exibicao);
    c.Largura = 180;
    return c;
}

// Takes the column by value and returns the changed copy, so the builders can be nested inside a
// grid's column list.
TColunaEdicaoOSGeral Soma(TColunaEdicaoOSGeral c) {
    c.Soma = true;
    return c;
}

// Works on a copy like Soma, so the two can be combined around the same Col.
TColunaEdicaoOSGeral Tamanho(TColunaEdicaoOSGeral c, int n) {
    c.Tamanho = n;
    return c;
}

// The parent owns the button and deletes it with the page. The object name lets the button be
// found by name and is independent of the visible text.
QPushButton* Botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

}  // namespace

// Affects open forms as well as later ones, since the clock is shared. An empty function brings
// the system clock back.
void TfrmOSGeralCadastro::DefinirRelogio(std::function<QDateTime()> R) {
    Relogio() = std::move(R);
}

QDateTime TfrmOSGeralCadastro::Agora() const {
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}

TfrmOSGeralCadastro::TfrmOSGeralCadastro(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOSGeralCadastro"));
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->setContentsMargins(0, 0, 0, 0);
    // The tab control must exist before the three building methods run, because they add their
    // pages to it.
    pgOrdem = new QTabWidget(tbsDados);
    pgOrdem->setObjectName(QStringLiteral("pgOrdem"));
    raiz->addWidget(pgOrdem);
    MontarCabecalho();
    MontarGrades();
    MontarPagamentos();
    // Connected after the pages are built: QTabWidget reports a change of current tab when the
    // first page is added, and AbaMostrada would then run on a half-built form.
    connect(pgOrdem, &QTabWidget::currentChanged, this, [this](int i) { AbaMostrada(i); });
}

TfrmOSGeralCadastro::~TfrmOSGeralCadastro() = default;

void TfrmOSGeralCadastro::MontarCabecalho() {
    // Created without a parent because addTab hands the page to the tab control, which then owns
    // it.
    tbsCabecalho = new QWidget;
    pgOrdem->addTab(tbsCabecalho, QStringLiteral("&1  Ordem de Serviço"));
    auto* f = new QFormLayout(tbsCabecalho);
    edEntrada = new platform::ui::TEditorDataHora(tbsCabecalho);
    // The editors that write to the header carry the name of the column they write as their object
    // name, here and below.
    edEntrada->setObjectName(QStringLiteral("DT_ENTRADA"));
    edEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    edEntrada->setCalendarPopup(true);
    edCadastro = new QLineEdit(tbsCabecalho);
    edCadastro->setObjectName(QStringLiteral("DT_CADASTRO"));
    // The registration and closing dates are for display only: neither field can be typed in or
    // has a handler that writes back.
    edCadastro->setReadOnly(true);
    edFechamento = new QLineEdit(tbsCabecalho);
    edFechamento->setObjectName(QStringLiteral("DT_FECHAMENTO"));
    edFechamento->setReadOnly(true);
    SeletorCliente = new registrations::TfraSeletorCliente(tbsCabecalho);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    cbTecnico = new QComboBox(tbsCabecalho);
    cbTecnico->setObjectName(QStringLiteral("ID_TECNICO"));
    cbAtendente = new QComboBox(tbsCabecalho);
    cbAtendente->setObjectName(QStringLiteral("ID_USUARIO"));
    NFS_APRAZO = new QCheckBox(QStringLiteral("Pagamento a prazo"), tbsCabecalho);
    NFS_APRAZO->setObjectName(QStringLiteral("NFS_APRAZO"));
    edObservacao = new QPlainTextEdit(tbsCabecalho);
    edObservacao->setObjectName(QStringLiteral("OBSERVACAO"));
    f->addRow(QStringLiteral("Data entrada *"), edEntrada);
    f->addRow(QStringLiteral("Data de Cadastro *"), edCadastro);
    f->addRow(QStringLiteral("Data do Fechamento"), edFechamento);
    f->addRow(QStringLiteral("Cliente *"), SeletorCliente);
    f->addRow(QString::fromUtf8("Técnico responsável *"), cbTecnico);
    f->addRow(QStringLiteral("Atendente *"), cbAtendente);
    f->addRow(QString(), NFS_APRAZO);
    f->addRow(QString::fromUtf8("Observações"), edObservacao);
    // Each call links just one pair, so the calls must follow the chain from first to last. The
    // two read-only dates are left out of it.
    setTabOrder(edEntrada, SeletorCliente);
    setTabOrder(SeletorCliente, cbTecnico);
    setTabOrder(cbTecnico, cbAtendente);
    setTabOrder(cbAtendente, NFS_APRAZO);
    setTabOrder(NFS_APRAZO, edObservacao);

    connect(edEntrada, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& d) {
        // While the form is filling its controls, the change signal also fires. Without this
        // return, merely showing an order would put the header into editing and write the value
        // back.
        if (FExibindo)
            return;
        // The header is put into editing before the value is set; the handlers below that write
        // directly keep the same order.
        EditarCabecalho();
        Cabecalho.SetValue(QStringLiteral("DT_ENTRADA"), d);
    });
    // Wires a user combo to a header column. The inner handler copies combo and campo because it
    // outlives this lambda, and campo must therefore point to text that lives as long as the form,
    // such as the literals passed below.
    const auto usuario = [this](QComboBox* combo, const char* campo) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
            if (FExibindo)
                return;
            EditarCabecalho();
            // Stores the data attached to the selected item, not its visible text; with nothing
            // selected this is an invalid QVariant.
            Cabecalho.SetValue(QString::fromLatin1(campo), combo->currentData());
            // Called after the value is stored, so it works with the newly chosen user.
            CabecalhoAlterado();
        });
    };
    usuario(cbTecnico, "ID_TECNICO");
    usuario(cbAtendente, "ID_USUARIO");
    // Only the display check is made here; unlike the neighbouring handlers, storing the choice is
    // left to APrazoAlterado.
    connect(NFS_APRAZO, &QCheckBox::toggled, this, [this] {
        if (!FExibindo)
            APrazoAlterado();
    });
    // Fires at every change of the text, so the header holds the full current text without waiting
    // for the focus to leave the field.
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        if (FExibindo)
            return;
        EditarCabecalho();
        Cabecalho.SetValue(QStringLiteral("OBSERVACAO"), edObservacao->toPlainText());
    });
}

void TfrmOSGeralCadastro::MontarGrades() {
    // Creates a page, adds it as the next tab and stores it in the member passed by reference. It
    // must run before the page's grid and buttons are made, since they take that member as parent.
    const auto pagina = [this](QWidget*& aba, const QString& titulo) {
        aba = new QWidget;
        pgOrdem->addTab(aba, titulo);
        return new QVBoxLayout(aba);
    };
    // Lays the widgets out in a row; the stretch at the end takes the spare width and keeps them
    // together at the left.
    const auto barra = [](QVBoxLayout* l, std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        l->addLayout(h);
    };

    // Objects.
    QVBoxLayout* lo = pagina(tbsObjetos, QStringLiteral("&2  Objetos"));
    // All columns are read-only, so objects are changed through the buttons or a double click and
    // not in the cells.
    grdObjetos = new TGradeEdicaoOSGeral(
        DadosObjetos,
        {Col("BUSCADESCRICAO", QString::fromUtf8("Descrição "), TTipo::Texto, true),
         Col("DT_ENTRADA", QStringLiteral("Entrada"), TTipo::Data, true),
         Col("DT_PREVISAO_ENTREGA", QString::fromUtf8("Previsão Entrega"), TTipo::Data, true),
         Col("DT_ENTREGA", QStringLiteral("Entrega"), TTipo::Data, true),
         Col("DT_GARANTIA", QStringLiteral("Data da garantia"), TTipo::Data, true),
         Col("DT_REVISAO", QString::fromUtf8("Data da revisão"), TTipo::Data, true)},
        tbsObjetos);
    grdObjetos->setObjectName(QStringLiteral("grdObjetos"));
    btItemNovo = Botao(QStringLiteral("Incluir objeto"), "btItemNovo", tbsObjetos);
    btItemAlterar = Botao(QStringLiteral("Editar objeto"), "btItemAlterar", tbsObjetos);
    btItemDelete = Botao(QStringLiteral("Remover objeto"), "btItemDelete", tbsObjetos);
    btObjetoEntrega = Botao(QStringLiteral("Entregar objeto"), "btObjetoEntrega", tbsObjetos);
    btObjetoRecibo = Botao(QStringLiteral("Emitir recibo"), "btObjetoRecibo", tbsObjetos);
    barra(lo, {btItemNovo, btItemAlterar, btItemDelete, btObjetoEntrega, btObjetoRecibo});
    lo->addWidget(grdObjetos);
    connect(btItemNovo, &QPushButton::clicked, this,
            [this] { Executar([this] { IncluirObjetoClick(); }); });
    connect(btItemAlterar, &QPushButton::clicked, this,
            [this] { Executar([this] { EditarObjetoClick(); }); });
    connect(btItemDelete, &QPushButton::clicked, this, [this] { RemoverObjetoClick(); });
    connect(btObjetoEntrega, &QPushButton::clicked, this,
            [this] { Executar([this] { EntregarObjetoClick(); }); });
    connect(btObjetoRecibo, &QPushButton::clicked, this,
            [this] { Executar([this] { EmitirReciboClick(); }); });
    // A double click on a row takes the same path as the edit button, so both must keep calling
    // the same handler.
    connect(grdObjetos->Visao(), &QTableView::doubleClicked, this,
            [this] { Executar([this] { EditarObjetoClick(); }); });
    // The object buttons are refreshed whenever the current row changes. The callback is set after
    // the buttons exist.
    grdObjetos->AoMudarLinha = [this] { AtualizarBotoesObjeto(); };

    // Items.
    QVBoxLayout* li = pagina(tbsItens, QStringLiteral(" &3  Itens"));
    // Product, technician and unit are chosen from catalogues. Two headings look alike:
    // TAXA_DESCONTO is typed in, while VL_DESCONTO is read-only and summed, as is VL_TOTAL.
    grdItens = new TGradeEdicaoOSGeral(
        DadosProdutos,
        {Lista("ID_PRODUTO", QStringLiteral("Produto"), &ProdutosCatalogo, "PROD_IDPRODUTO",
               "PROD_DESCRICAO"),
         Lista("ID_USUARIO", QString::fromUtf8("Técnico"), &UsuariosCatalogo, "USU_IDUSUARIO",
               "USU_APELIDO"),
         Col("QUANTIDADE", QStringLiteral("Quantidade"), TTipo::Moeda),
         Lista("ID_UNIDADE", QStringLiteral("Unidade"), &UnidadesCatalogo, "UNI_IDUNIDADE",
               "UNI_IDUNIDADE"),
         Col("VL_UNITARIO", QString::fromUtf8("Valor unitário"), TTipo::Moeda),
         [] {
             // The lambda is called on the spot, because the column list needs a finished column
             // and Opcoes has no builder of its own. This list offers the fixed choices V and P
             // and has no catalogue.
             TColunaEdicaoOSGeral c =
                 Col("TIPO_DESCONTO", QStringLiteral("Tipo de desconto"), TTipo::Lista);
             c.Opcoes = {QStringLiteral("V"), QStringLiteral("P")};
             return c;
         }(),
         Col("TAXA_DESCONTO", QStringLiteral("Valor Desconto"), TTipo::Moeda),
         Soma(Col("VL_DESCONTO", QStringLiteral("Valor do desconto"), TTipo::Moeda, true)),
         Soma(Col("VL_TOTAL", QStringLiteral("Total"), TTipo::Moeda, true))},
        tbsItens);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    AcoesItem = new products::TfraAcoesProdutoGrade(tbsItens);
    btnRemoverItem = Botao(QStringLiteral("Remover item"), "btnRemoverItem", tbsItens);
    barra(li, {AcoesItem, btnRemoverItem});
    li->addWidget(grdItens);
    connect(btnRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });

    // Services.
    QVBoxLayout* ls = pagina(tbsServicos, QString::fromUtf8("&4  Serviços"));
    // Services use the same ID_PRODUTO field and product key as items, but pick from
    // ServicosCatalogo. There are no discount columns here, and only the total is summed.
    grdServicos = new TGradeEdicaoOSGeral(
        DadosServicos,
        {Lista("ID_PRODUTO", QString::fromUtf8("Serviço"), &ServicosCatalogo, "PROD_IDPRODUTO",
               "PROD_DESCRICAO"),
         Lista("ID_USUARIO", QString::fromUtf8("Técnico"), &UsuariosCatalogo, "USU_IDUSUARIO",
               "USU_APELIDO"),
         Col("QUANTIDADE", QStringLiteral("Quantidade"), TTipo::Moeda),
         Lista("ID_UNIDADE", QStringLiteral("Unidade"), &UnidadesCatalogo, "UNI_IDUNIDADE",
               "UNI_IDUNIDADE"),
         Col("VL_UNITARIO", QString::fromUtf8("Valor unitário"), TTipo::Moeda),
         Soma(Col("VL_TOTAL", QStringLiteral("Total"), TTipo::Moeda, true))},
        tbsServicos);
    grdServicos->setObjectName(QStringLiteral("grdServicos"));
    AcoesServico = new products::TfraAcoesProdutoGrade(tbsServicos);
    btnRemoverServico =
        Botao(QString::fromUtf8("Remover serviço"), "btnRemoverServico", tbsServicos);
    // The action frame and the remove button share one bar, as on the items page, with a separate
    // frame instance for each grid.
    barra(ls, {AcoesServico, btnRemoverServico});
    ls->addWidget(grdServicos);
    connect(btnRemoverServico, &QPushButton::clicked, this, [this] { RemoverServicoClick(); });
}

void TfrmOSGeralCadastro::MontarPagamentos() {
    // Same steps as the helper in MontarGrades. These pages come after the first four, so their
    // tabs follow in the order they are built here.
    const auto pagina = [this](QWidget*& aba, const QString& titulo) {
        aba = new QWidget;
        pgOrdem->addTab(aba, titulo);
        return new QVBoxLayout(aba);
    };
    const auto barra = [](QVBoxLayout* l, std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        l->addLayout(h);
    };

    QVBoxLayout* lc = pagina(tbsCobranca, QString::fromUtf8("Cobrança"));
    cbParcelamento = new QComboBox(tbsCobranca);
    cbParcelamento->setObjectName(QStringLiteral("ID_PARCELAMENTO"));
    cbParcelamento->setMinimumWidth(220);
    btnDuplicataGerar = Botao(QStringLiteral("Gerar duplicatas"), "btnDuplicataGerar", tbsCobranca);
    btnDuplicataLimpar =
        Botao(QStringLiteral("Limpar duplicatas"), "btnDuplicataLimpar", tbsCobranca);
    btnCobrancaExcluir =
        Botao(QStringLiteral("Excluir parcela"), "btnCobrancaExcluir", tbsCobranca);
    barra(lc, {new QLabel(QStringLiteral("Parcelamento"), tbsCobranca), cbParcelamento,
               btnDuplicataGerar, btnDuplicataLimpar, btnCobrancaExcluir});
    // No column is read-only, so instalments can be corrected by hand after they are generated.
    // The value and the commission base are summed separately.
    grdDuplicatas = new TGradeEdicaoOSGeral(
        DadosDuplicatas,
        {Tamanho(Col("NUMERO_DOCUMENTO", QString::fromUtf8("Nº do documento"), TTipo::Texto), 60),
         Lista("ID_USUARIO", QString::fromUtf8("Técnico"), &UsuariosCatalogo, "USU_IDUSUARIO",
               "USU_APELIDO"),
         Col("AVISTA", QString::fromUtf8("À vista"), TTipo::Marcacao),
         Col("DT_VENCIMENTO", QStringLiteral("Vencimento"), TTipo::Data),
         Col("AGRUPA", QStringLiteral("Agrupar"), TTipo::Marcacao),
         Soma(Col("VALOR", QStringLiteral("Valor"), TTipo::Moeda)),
         Soma(Col("VALOR_BASE_COMISSAO", QString::fromUtf8("Base de comissão"), TTipo::Moeda))},
        tbsCobranca);
    grdDuplicatas->setObjectName(QStringLiteral("grdDuplicatas"));
    lc->addWidget(grdDuplicatas);
    // Choosing an entry only stores its key in the header. Instalments are not created until the
    // generate button is pressed, so a change here leaves the existing ones alone.
    connect(cbParcelamento, &QComboBox::currentIndexChanged, this, [this] {
        if (FExibindo)
            return;
        EditarCabecalho();
        Cabecalho.SetValue(QStringLiteral("ID_PARCELAMENTO"), cbParcelamento->currentData());
    });
    connect(btnDuplicataGerar, &QPushButton::clicked, this,
            [this] { Executar([this] { GerarDuplicatasClick(); }); });
    connect(btnDuplicataLimpar, &QPushButton::clicked, this, [this] { LimparDuplicatasClick(); });
    connect(btnCobrancaExcluir, &QPushButton::clicked, this, [this] { ExcluirDuplicataClick(); });
    // Billing and card grids share one refresh method, so it has to deal with the buttons of both
    // pages.
    grdDuplicatas->AoMudarLinha = [this] { AtualizarBotoesPagamento(); };

    QVBoxLayout* lk = pagina(tbsCartao, QString::fromUtf8("Parcelamento em Cartão"));
    btnCartaoAdicionar =
        Botao(QString::fromUtf8("Incluir cartão"), "btnCartaoAdicionar", tbsCartao);
    btnCartaoExcluir = Botao(QString::fromUtf8("Excluir cartão"), "btnCartaoExcluir", tbsCartao);
    barra(lk, {btnCartaoAdicionar, btnCartaoExcluir});
    // The instalment number is read-only, while the card, NSU, authorisation, due date and amounts
    // can be edited.
    grdCartoes = new TGradeEdicaoOSGeral(
        DadosCartoes,
        {Lista("ID_CARTAO", QString::fromUtf8("Cartão"), &CartoesCatalogo, "CRT_IDCARTAO",
               "CRT_DESCRICAO"),
         Col("ID_PARCELA", QStringLiteral("Parcela"), TTipo::Inteiro, true),
         Tamanho(Col("NU_NSU", QStringLiteral("NSU"), TTipo::Texto), 30),
         Tamanho(Col("NU_AUTORIZACAO", QString::fromUtf8("Autorização"), TTipo::Texto), 30),
         Col("DT_VENCIMENTO", QStringLiteral("Vencimento"), TTipo::Data),
         Soma(Col("VL_PARCELA", QStringLiteral("Valor da parcela"), TTipo::Moeda)),
         Soma(Col("VL_BASE_COMISSAO", QString::fromUtf8("Base de comissão"), TTipo::Moeda))},
        tbsCartao);
    grdCartoes->setObjectName(QStringLiteral("grdCartoes"));
    lk->addWidget(grdCartoes);
    connect(btnCartaoAdicionar, &QPushButton::clicked, this, [this] { IncluirCartaoClick(); });
    connect(btnCartaoExcluir, &QPushButton::clicked, this, [this] { ExcluirCartaoClick(); });
    grdCartoes->AoMudarLinha = [this] { AtualizarBotoesPagamento(); };

    QVBoxLayout* lq = pagina(tbsCheque, QStringLiteral("Parcelamento em Cheque"));
    btnChequeAdicionar = Botao(QStringLiteral("Incluir cheque"), "btnChequeAdicionar", tbsCheque);
    btnChequeExcluir = Botao(QStringLiteral("Excluir cheque"), "btnChequeExcluir", tbsCheque);
    barra(lq, {btnChequeAdicionar, btnChequeExcluir});
    // The fields carry the CHR_ prefix, unlike those of the other payment grids, so code that
    // handles the three kinds together cannot rely on common field names.
    grdCheques = new TGradeEdicaoOSGeral(
        DadosCheques,
        {Lista("CHR_IDBANCO", QStringLiteral("Banco"), &BancosCatalogo, "BAN_IDBANCO",
               "BAN_APELIDO"),
         Tamanho(Col("CHR_AGENCIA", QString::fromUtf8("Agência"), TTipo::Texto), 10),
         Tamanho(Col("CHR_CONTA", QStringLiteral("Conta"), TTipo::Texto), 20),
         Tamanho(Col("CHR_NUMCHEQUE", QString::fromUtf8("Nº do cheque"), TTipo::Texto), 20),
         Col("CHR_DTVENCIMENTO", QStringLiteral("Vencimento"), TTipo::Data),
         Col("CHR_OBSERVACAO", QString::fromUtf8("Observação"), TTipo::Texto),
         [] {
             TColunaEdicaoOSGeral c = Soma(Col("CHR_VALOR", QStringLiteral("Valor"), TTipo::Moeda));
             // Checks an entered value against the cheque rule of the core: the cell's variant is
             // turned into currency first, because the rule works on amounts. It captures nothing,
             // so it does not depend on the form.
             c.Aceita = [](const QVariant& v) {
                 return TRegrasFichaOSGeral::ValorChequeAceito(MoedaDoValorOSGeral(v));
             };
             return c;
         }()},
        tbsCheque);
    grdCheques->setObjectName(QStringLiteral("grdCheques"));
    lq->addWidget(grdCheques);
    connect(btnChequeAdicionar, &QPushButton::clicked, this, [this] { IncluirChequeClick(); });
    connect(btnChequeExcluir, &QPushButton::clicked, this, [this] { ExcluirChequeClick(); });

    QVBoxLayout* ld = pagina(tbsDeslocamento, QStringLiteral("Deslocamento"));
    // The bar holds only a remove button; this page offers no button for adding a row.
    btnRemoverDeslocamento =
        Botao(QStringLiteral("Remover deslocamento"), "btnRemoverDeslocamento", tbsDeslocamento);
    barra(ld, {btnRemoverDeslocamento});
    // The plate serves as both key and visible text. The user enters the start and end of the time
    // and of the distance, while TEMPO_OS and PERCORRIDA are read-only.
    grdDeslocamentos = new TGradeEdicaoOSGeral(
        DadosDeslocamentos,
        {Lista("CAR_PLACA", QStringLiteral("Carro"), &VeiculosCatalogo, "TCAR_PLACA", "TCAR_PLACA"),
         Col("DT_INICIO", QString::fromUtf8("Data Início"), TTipo::DataHora),
         Col("DT_FIM", QStringLiteral("Data Fim"), TTipo::DataHora),
         Col("TEMPO_OS", QStringLiteral("Tempo de Os"), TTipo::Inteiro, true),
         Col("KM_INICIO", QString::fromUtf8("Km Início"), TTipo::Inteiro),
         Col("KM_FIM", QStringLiteral("Km Fim"), TTipo::Inteiro),
         Col("PERCORRIDA", QStringLiteral("Km Percorrida"), TTipo::Inteiro, true)},
        tbsDeslocamento);
    grdDeslocamentos->setObjectName(QStringLiteral("grdDeslocamentos"));
    ld->addWidget(grdDeslocamentos);
    connect(btnRemoverDeslocamento, &QPushButton::clicked, this,
            [this] { RemoverDeslocamentoClick(); });
}

}  // namespace serviceorders
