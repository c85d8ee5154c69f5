/*
 * Builds the pages of the editor that follow the header page and binds them to the draft held by
 * FEdicao. Each grid is created over one of the draft's in-memory tables, most of them with a
 * typed row editor below, while single fields are tied to header columns by name. Buttons, menu
 * entries and keys lead to the class's click methods, so the widgets hold little logic of their
 * own. FCarregando is the shared flag that keeps a programmatic refill from being written back as
 * user input. The event filter completes the lines' grid by giving it the Insert key.
 */
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

// The outgoing-note editor's secondary tabs: the lines, coupons, references, billing, transport,
// import and export data, texts and payments.
#include "invoicing/editor/ui/frm_nfsaida_cadastro_apoio.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/editor/core/regras_tela_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

using namespace tela_nfsaida;

// Sees the events of the lines' grid view, on which MontarAbasSecundarias installs this object as
// a filter. A plain Insert is handled in two passes: Qt first sends ShortcutOverride to ask
// whether the focused widget wants the key, and accepting it makes Qt deliver an ordinary KeyPress
// instead of firing a shortcut. The KeyPress then clicks "Novo".
bool TfrmNFSaidaCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Both event types are delivered as QKeyEvent, so the cast is valid for these two only; for
    // any other event the pointer stays null and the Insert test below is skipped.
    const auto* tecla =
        (Evento->type() == QEvent::KeyPress || Evento->type() == QEvent::ShortcutOverride)
            ? static_cast<QKeyEvent*>(Evento)
            : nullptr;
    // The null test on grdItens comes before Visao() is called on it, so an event that arrives
    // before the grid is built goes to the base class. The modifiers must be exactly none:
    // Ctrl+Insert or Shift+Insert, which are common copy and paste keys, are left alone.
    if (tecla && grdItens && Objeto == grdItens->Visao() && tecla->key() == Qt::Key_Insert &&
        tecla->modifiers() == Qt::NoModifier) {
        // Taken here before the list's own Insert ("Novo" note) can claim it.
        if (Evento->type() == QEvent::ShortcutOverride) {
            // Accepting only claims the key; the line is not added yet. Adding it here as well
            // would run the command twice, once for this event and once for the KeyPress that
            // follows.
            Evento->accept();
        } else if (btNovoItem->isEnabled()) {
            // Goes through the button rather than calling NovoItemClick, so the key, the menu and
            // the mouse share one path and one enabled state.
            btNovoItem->click();
        }
        // Consumed even when "Novo" is disabled, so the key does nothing in that case instead of
        // travelling on to another handler.
        return true;
    }
    // Whatever is not a plain Insert on this grid keeps the base class's handling; returning false
    // here instead would drop that handling.
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

// Expects pgPrincipal, FEdicao and FDefinicao to be set already: the pages are children of the
// first, the grids use the tables of the second, and three of the choice lists are read through
// the third. The order of the addTab calls is the order of the tabs on screen. Each page is filled
// inside its own block, so short names such as v, b and g can be used again from one page to the
// next.
void TfrmNFSaidaCadastro::MontarAbasSecundarias() {
    using T = TEditorLinhaNFSaida::TTipo;
    using D = TDetalheNFSaida;
    // Held by reference, so the grids are built on the draft's own tables and not on those of a
    // copy.
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    // The object name matches the member's name, so the widget can be found with findChild and
    // addressed in style sheets. The parent passed in owns the button and deletes it with the
    // page.
    const auto botao = [](QWidget* pai, const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // Takes the table by non-const reference because the grid is built on the draft's live rows.
    // The columns name fields of that table, so renaming a field in the draft means changing it
    // here too, and in the row editor where there is one.
    const auto grade = [](MemoryTable& t, QWidget* pai, const char* nome,
                          const QVector<TColunaGrade>& colunas) {
        auto* g = new platform::ui::TGradeDados(t, pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->DefinirColunas(colunas);
        return g;
    };

    // "&Produtos"
    tbsProdutos = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsProdutos);
        // The lines are the table FItens of the draft itself, while the other grids get theirs
        // from ObterDetalhe. Only the total column asks for a sum, since adding up unit prices or
        // rates would mean nothing.
        grdItens = grade(
            r.FItens, tbsProdutos, "grdItens",
            {{QStringLiteral("NFSI_IDPRODUTO"), QString::fromUtf8("Código"), 70},
             {QStringLiteral("LOOK_PRODDESCRICAO"), QStringLiteral("Produto"), 260},
             {QStringLiteral("NFSI_IDCFOP"), QStringLiteral("CFOP"), 60},
             {QStringLiteral("NFSI_QUANTIDADE"), QStringLiteral("Quantidade"), 80},
             {QStringLiteral("NFSI_VLRUNITARIO"), QString::fromUtf8("Unitário"), 80},
             {QStringLiteral("NFSI_VLRDESCONTO"), QStringLiteral("Desconto"), 80},
             {QStringLiteral("NFSI_VLRTOTAL"), QStringLiteral("Total"), 90, TResumoColuna::rcSoma},
             {QStringLiteral("NFSI_VLRALIQUOTA"), QStringLiteral("ICMS %"), 60}});
        // Stretch 1 gives the grid the spare height, so the row with the counter and the buttons
        // stays at its natural size at the bottom.
        v->addWidget(grdItens, 1);
        auto* b = new QHBoxLayout;
        lbContadorItens = new QLabel(tbsProdutos);
        lbContadorItens->setObjectName(QStringLiteral("lbContadorItens"));
        btNovoItem = botao(tbsProdutos, QStringLiteral("Novo"), "btNovoItem");
        btEditarItem = botao(tbsProdutos, QStringLiteral("Editar"), "btEditarItem");
        btRemoverItem = botao(tbsProdutos, QStringLiteral("Remover"), "btRemoverItem");
        b->addWidget(lbContadorItens, 1);
        b->addWidget(btNovoItem);
        b->addWidget(btEditarItem);
        b->addWidget(btRemoverItem);
        v->addLayout(b);
        connect(btNovoItem, &QPushButton::clicked, this, [this] { NovoItemClick(); });
        connect(btEditarItem, &QPushButton::clicked, this, [this] { EditarItemClick(); });
        connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
        // A double click on a row opens it for editing, the same command as the "Editar" button.
        connect(grdItens, &platform::ui::TGradeDados::duploClique, this,
                [this] { EditarItemClick(); });
        // Moving to another row reapplies the screen rules, so that whatever depends on the
        // focused line is brought up to date. The two integers sent by the signal are not needed
        // and are dropped.
        connect(grdItens, &platform::ui::TGradeDados::registroFocado, this,
                [this](int, int) { AplicarRegras(); });
        // From the keyboard (Insert) and the mouse's right button as well as the buttons.
        grdItens->Visao()->installEventFilter(this);
        // With this policy Qt builds the right-button menu from the actions added to the view, so
        // no menu object has to be created or shown by hand. The menu follows the order in which
        // the loop below adds them.
        grdItens->Visao()->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The part after the tab character is only shown at the right of the menu entry, where a
        // shortcut is normally written; it registers no key. Insert itself works through
        // eventFilter, so changing the key means changing both places. Inside the loop, botao is
        // the paired button and hides the helper of the same name.
        for (const auto& [texto, botao] :
             {std::pair{QStringLiteral("Novo item\tInsert"), btNovoItem},
              std::pair{QStringLiteral("Editar item"), btEditarItem},
              std::pair{QStringLiteral("Remover item"), btRemoverItem}}) {
            auto* acao = new QAction(texto, grdItens->Visao());
            grdItens->Visao()->addAction(acao);
            // The action triggers the button and not the command. QPushButton::click does nothing
            // on a disabled button, so a menu entry obeys the rules that enable or disable its
            // button without being enabled or disabled itself.
            connect(acao, &QAction::triggered, botao, &QPushButton::click);
        }
    }
    pgPrincipal->addTab(tbsProdutos, QStringLiteral("&Produtos"));

    // "&Cupons"
    tbsCupons = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCupons);
        // Shows just the two values that identify a coupon on this tab; rows are added and removed
        // by the buttons, as there is no typed row editor here.
        grdCupons = grade(r.ObterDetalhe(TDetalheNFSaida::dnCupons), tbsCupons, "grdCupons",
                          {{QStringLiteral("ECF"), QStringLiteral("ECF"), 80},
                           {QStringLiteral("COO"), QStringLiteral("COO"), 100}});
        v->addWidget(grdCupons, 1);
        lbOrientacaoCupom = new QLabel(tbsCupons);
        lbOrientacaoCupom->setObjectName(QStringLiteral("lbOrientacaoCupom"));
        lbOrientacaoCupom->setWordWrap(true);
        v->addWidget(lbOrientacaoCupom);
        pbCupons = new QProgressBar(tbsCupons);
        pbCupons->setObjectName(QStringLiteral("pbCupons"));
        // Starts hidden, and a hidden widget takes no room in the layout, so the page looks the
        // same until the bar is shown.
        pbCupons->hide();
        v->addWidget(pbCupons);
        auto* b = new QHBoxLayout;
        btAdicionarCupom = botao(tbsCupons, QStringLiteral("Adicionar"), "btAdicionarCupom");
        btRemoverCupom = botao(tbsCupons, QStringLiteral("Remover"), "btRemoverCupom");
        b->addStretch(1);
        b->addWidget(btAdicionarCupom);
        b->addWidget(btRemoverCupom);
        v->addLayout(b);
        connect(btAdicionarCupom, &QPushButton::clicked, this, [this] { AdicionarCupomClick(); });
        connect(btRemoverCupom, &QPushButton::clicked, this, [this] { RemoverCupomClick(); });
    }
    pgPrincipal->addTab(tbsCupons, QStringLiteral("&Cupons"));

    // "&Notas Referenciadas"
    tbsReferenciadas = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsReferenciadas);
        lbRestricaoReferencia = new QLabel(tbsReferenciadas);
        lbRestricaoReferencia->setObjectName(QStringLiteral("lbRestricaoReferencia"));
        lbRestricaoReferencia->setWordWrap(true);
        v->addWidget(lbRestricaoReferencia);
        // The two kinds of reference live in separate detail tables, so each has its own inner
        // page, grid and row editor. The restriction label above and the buttons below are outside
        // this inner tab widget and stay visible whichever page is chosen.
        pgReferencias = new QTabWidget(tbsReferenciadas);
        pgReferencias->setObjectName(QStringLiteral("pgReferencias"));
        tbsEletronica = new QWidget(pgReferencias);
        auto* ve = new QVBoxLayout(tbsEletronica);
        grdReferenciadas =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas), tbsEletronica,
                  "grdReferenciadas", {{QStringLiteral("CHAVE"), QStringLiteral("Chave"), 360}});
        ve->addWidget(grdReferenciadas);
        // The editor receives the grid it works on, so the grid has to exist before this call. The
        // other row editors on the following tabs are created in the same order for the same
        // reason.
        edlReferenciadas = EditorLinha(
            D::dnNotasReferenciadas, grdReferenciadas,
            {{QStringLiteral("CHAVE"), QStringLiteral("Chave de acesso"), T::tcTexto, 54}},
            QStringLiteral("Incluir chave"), tbsEletronica);
        ve->addWidget(edlReferenciadas);
        // The key is checked while it is typed; the row check runs again when it is posted.
        connect(edlReferenciadas->Texto(QStringLiteral("CHAVE")), &QLineEdit::textEdited, this,
                [this](const QString& t) {
                    // Drops spaces only, so a key pasted in groups of four is accepted: 44 digits
                    // with 10 spaces between the 11 groups make 54 characters and come down to 44
                    // here. Letters and punctuation are kept and count towards the length.
                    QString digitos;
                    for (const QChar c : t)
                        if (!c.isSpace())
                            digitos += c;
                    // Below 44 characters the notice is cleared, so the user is not warned about a
                    // key still being typed: with 43 nothing is shown, and with the 44th the check
                    // runs and its answer becomes the notice. Deleting a character clears it
                    // again. textEdited fires for user edits only, so filling the field from a row
                    // does not trigger this.
                    edlReferenciadas->lbAviso->setText(
                        digitos.size() >= 44 ? FEdicao->ValidarChaveDigitada(digitos) : QString());
                });
        pgReferencias->addTab(tbsEletronica, QString::fromUtf8("Eletrônica"));
        tbsManual = new QWidget(pgReferencias);
        auto* vm = new QVBoxLayout(tbsManual);
        grdManuais =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais), tbsManual, "grdManuais",
                  {{QStringLiteral("SERIE"), QString::fromUtf8("Série"), 60},
                   {QStringLiteral("NUMERO"), QString::fromUtf8("Número"), 90},
                   {QStringLiteral("DT_EMISSAO"), QStringLiteral("Data"), 90},
                   {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 140},
                   {QStringLiteral("UF"), QStringLiteral("UF"), 40}});
        vm->addWidget(grdManuais);
        // Field names here must match the table's columns, as in the grid above. The list of
        // states is read while the page is being built, through the connection in FDefinicao, and
        // is handed over ready to the editor.
        edlManuais =
            EditorLinha(D::dnReferenciasManuais, grdManuais,
                        {{QString::fromUtf8("SERIE"), QString::fromUtf8("Série"), T::tcInteiro, 3},
                         {QStringLiteral("NUMERO"), QString::fromUtf8("Número"), T::tcInteiro, 9},
                         {QStringLiteral("DT_EMISSAO"), QStringLiteral("Data"), T::tcData},
                         {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), T::tcTexto, 18},
                         {QStringLiteral("UF"), QStringLiteral("UF"), T::tcLista, 2,
                          CarregarListaSeletorNFSaida(TListaNFSaida::lnUFs, FDefinicao)}},
                        QStringLiteral("Incluir"), tbsManual);
        // Puts this editor in its edit-only mode, which the card editor further down also gets.
        // For manual references the "Adicionar" button below is the command that brings in a new
        // one.
        edlManuais->DefinirSomenteEdicao(true);
        vm->addWidget(edlManuais);
        pgReferencias->addTab(tbsManual, QStringLiteral("Manual"));
        v->addWidget(pgReferencias, 1);
        auto* b = new QHBoxLayout;
        // One pair of buttons serves both inner pages, so the click methods, and not the buttons,
        // have to tell an electronic reference from a manual one.
        btAdicionarReferencia =
            botao(tbsReferenciadas, QStringLiteral("Adicionar"), "btAdicionarReferencia");
        btRemoverReferencia =
            botao(tbsReferenciadas, QStringLiteral("Remover"), "btRemoverReferencia");
        b->addStretch(1);
        b->addWidget(btAdicionarReferencia);
        b->addWidget(btRemoverReferencia);
        v->addLayout(b);
        connect(btAdicionarReferencia, &QPushButton::clicked, this,
                [this] { AdicionarReferenciaClick(); });
        connect(btRemoverReferencia, &QPushButton::clicked, this,
                [this] { RemoverReferenciaClick(); });
    }
    pgPrincipal->addTab(tbsReferenciadas, QStringLiteral("&Notas Referenciadas"));

    // "Co&brança"
    tbsCobranca = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCobranca);
        grdDuplicatas =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas), tbsCobranca, "grdDuplicatas",
                  {{QStringLiteral("NUMERO_DOCUMENTO"), QString::fromUtf8("Número"), 140},
                   {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 100},
                   {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdDuplicatas, 1);
        // Unlike the manual references, duplicates can be typed row by row here as well as
        // produced by "Gerar duplicatas"; both ways end in the same detail table, which the grid
        // above shows and sums.
        edlDuplicatas = EditorLinha(
            D::dnDuplicatas, grdDuplicatas,
            {{QStringLiteral("NUMERO_DOCUMENTO"), QString::fromUtf8("Número"), T::tcTexto, 20},
             {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("VALOR"), QStringLiteral("Valor"), T::tcValor}},
            QStringLiteral("Incluir"), tbsCobranca);
        v->addWidget(edlDuplicatas);
        auto* b = new QHBoxLayout;
        b->addWidget(new QLabel(QStringLiteral("Parcelamento"), tbsCobranca));
        cbParcelamento = new QComboBox(tbsCobranca);
        cbParcelamento->setObjectName(QStringLiteral("cbParcelamento"));
        // The instalment plan is a value of the note's header, so the combo is tied to that column
        // rather than being a mere input of the generate button. It is created without items here.
        CampoCombo(cbParcelamento, QStringLiteral("NFS_IDPARCELAMENTO"));
        b->addWidget(cbParcelamento, 1);
        btGerarDuplicatas =
            botao(tbsCobranca, QStringLiteral("Gerar duplicatas"), "btGerarDuplicatas");
        btLimparDuplicatas =
            botao(tbsCobranca, QStringLiteral("Limpar duplicatas"), "btLimparDuplicatas");
        b->addWidget(btGerarDuplicatas);
        b->addWidget(btLimparDuplicatas);
        v->addLayout(b);
        auto* t = new QHBoxLayout;
        // The two totals sit side by side so the user can compare the note with the sum of its
        // duplicates. Both labels start empty, as no figure is known while the page is being
        // built.
        lbTotalNotaCobranca = new QLabel(tbsCobranca);
        lbTotalNotaCobranca->setObjectName(QStringLiteral("lbTotalNotaCobranca"));
        lbTotalDuplicatas = new QLabel(tbsCobranca);
        lbTotalDuplicatas->setObjectName(QStringLiteral("lbTotalDuplicatas"));
        t->addWidget(new QLabel(QStringLiteral("Total da nota"), tbsCobranca));
        t->addWidget(lbTotalNotaCobranca);
        t->addStretch(1);
        t->addWidget(new QLabel(QStringLiteral("Total das duplicatas"), tbsCobranca));
        t->addWidget(lbTotalDuplicatas);
        v->addLayout(t);
        connect(btGerarDuplicatas, &QPushButton::clicked, this, [this] { GerarDuplicatasClick(); });
        connect(btLimparDuplicatas, &QPushButton::clicked, this,
                [this] { LimparDuplicatasClick(); });
    }
    pgPrincipal->addTab(tbsCobranca, QString::fromUtf8("Co&brança"));

    // "Cartão"
    tbsCartao = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCartao);
        auto* g = new QGridLayout;
        // Puts a caption in row 0 and its input in row 1 of the same column, so the caller gives
        // only the column. For example, column 2 places "Autorização" directly above its editor.
        const auto campo = [&](const QString& texto, int coluna, QWidget* w) {
            g->addWidget(new QLabel(texto, tbsCartao), 0, coluna);
            g->addWidget(w, 1, coluna);
        };
        // These card inputs are not tied to header columns: they are parameters for the "Processa"
        // button. The starting values describe one instalment with an interval of 30 days, and
        // they are set just once, when the page is built.
        edCartaoParcelas = new QLineEdit(QStringLiteral("1"), tbsCartao);
        edCartaoParcelas->setObjectName(QStringLiteral("edCartaoParcelas"));
        campo(QStringLiteral("Parcelas"), 0, edCartaoParcelas);
        edCartaoIntervalo = new QLineEdit(QStringLiteral("30"), tbsCartao);
        edCartaoIntervalo->setObjectName(QStringLiteral("edCartaoIntervalo"));
        campo(QStringLiteral("Intervalo (dias)"), 1, edCartaoIntervalo);
        edCartaoAutorizacao = new QLineEdit(tbsCartao);
        edCartaoAutorizacao->setObjectName(QStringLiteral("edCartaoAutorizacao"));
        edCartaoAutorizacao->setMaxLength(20);
        campo(QString::fromUtf8("Autorização"), 2, edCartaoAutorizacao);
        edCartaoNSU = new QLineEdit(tbsCartao);
        edCartaoNSU->setObjectName(QStringLiteral("edCartaoNSU"));
        edCartaoNSU->setMaxLength(20);
        campo(QStringLiteral("NSU"), 3, edCartaoNSU);
        cbCartaoBandeira = new QComboBox(tbsCartao);
        cbCartaoBandeira->setObjectName(QStringLiteral("cbCartaoBandeira"));
        campo(QStringLiteral("Bandeira"), 4, cbCartaoBandeira);
        v->addLayout(g);
        auto* b = new QHBoxLayout;
        btProcessarCartao = botao(tbsCartao, QStringLiteral("Processa"), "btProcessarCartao");
        btLimparCartao = botao(tbsCartao, QStringLiteral("Limpar"), "btLimparCartao");
        btRemoverCartao = botao(tbsCartao, QStringLiteral("Remover"), "btRemoverCartao");
        b->addStretch(1);
        b->addWidget(btProcessarCartao);
        b->addWidget(btLimparCartao);
        b->addWidget(btRemoverCartao);
        v->addLayout(b);
        grdCartao = grade(
            r.ObterDetalhe(TDetalheNFSaida::dnCartoes), tbsCartao, "grdCartao",
            {{QStringLiteral("CTC_IDCARTAO"), QStringLiteral("Bandeira"), 80},
             {QStringLiteral("CTC_NSU"), QStringLiteral("NSU"), 100},
             {QStringLiteral("CTC_AUTORIZACAO"), QString::fromUtf8("Autorização"), 100},
             {QStringLiteral("CTC_DTVENCIMENTO"), QStringLiteral("Vencimento"), 100},
             {QStringLiteral("CTC_VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdCartao, 1);
        // Only the due date and the value of a card row can be changed by hand. The card, NSU and
        // authorization are shown in the grid but left out of the row's fields, so they are
        // entered through the inputs at the top.
        edlCartao = EditorLinha(
            D::dnCartoes, grdCartao,
            {{QStringLiteral("CTC_DTVENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("CTC_VALOR"), QStringLiteral("Valor"), T::tcValor}},
            QStringLiteral("Incluir"), tbsCartao);
        edlCartao->DefinirSomenteEdicao(true);
        v->addWidget(edlCartao);
        connect(btProcessarCartao, &QPushButton::clicked, this, [this] { ProcessarCartaoClick(); });
        connect(btLimparCartao, &QPushButton::clicked, this, [this] { LimparCartaoClick(); });
        connect(btRemoverCartao, &QPushButton::clicked, this, [this] { RemoverCartaoClick(); });
    }
    pgPrincipal->addTab(tbsCartao, QString::fromUtf8("Cartão"));

    // "Cheque"
    tbsCheque = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCheque);
        grdCheques = grade(
            r.ObterDetalhe(TDetalheNFSaida::dnCheques), tbsCheque, "grdCheques",
            {{QStringLiteral("CHR_IDBANCO"), QStringLiteral("Banco"), 70},
             {QStringLiteral("CHR_AGENCIA"), QString::fromUtf8("Agência"), 80},
             {QStringLiteral("CHR_CONTA"), QStringLiteral("Conta"), 100},
             {QStringLiteral("CHR_NUMCHEQUE"), QString::fromUtf8("Número"), 100},
             {QStringLiteral("CHR_DTVENCIMENTO"), QStringLiteral("Vencimento"), 100},
             {QStringLiteral("CHR_VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma},
             {QStringLiteral("CHR_OBSERVACAO"), QString::fromUtf8("Observação"), 200}});
        v->addWidget(grdCheques, 1);
        // A cheque is typed in full here, with no command that generates it. The bank is chosen
        // from a list read once while the page is built, so the connection must already be usable
        // at this point.
        edlCheques = EditorLinha(
            D::dnCheques, grdCheques,
            {{QStringLiteral("CHR_IDBANCO"), QStringLiteral("Banco"), T::tcLista, 0,
              CarregarListaSeletorNFSaida(TListaNFSaida::lnBancos, FDefinicao)},
             {QStringLiteral("CHR_AGENCIA"), QString::fromUtf8("Agência"), T::tcTexto, 10},
             {QStringLiteral("CHR_CONTA"), QStringLiteral("Conta"), T::tcTexto, 15},
             {QStringLiteral("CHR_NUMCHEQUE"), QString::fromUtf8("Número"), T::tcTexto, 15},
             {QStringLiteral("CHR_DTVENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("CHR_VALOR"), QStringLiteral("Valor"), T::tcValor},
             {QStringLiteral("CHR_OBSERVACAO"), QString::fromUtf8("Observação"), T::tcTexto, 200}},
            QStringLiteral("Incluir"), tbsCheque);
        v->addWidget(edlCheques);
        auto* b = new QHBoxLayout;
        btRemoverCheque = botao(tbsCheque, QStringLiteral("Remover"), "btRemoverCheque");
        b->addStretch(1);
        b->addWidget(btRemoverCheque);
        v->addLayout(b);
        // Cheques use the general row removal, told which detail table it acts on. The authorized
        // documents do the same; the import additions have a command of their own.
        connect(btRemoverCheque, &QPushButton::clicked, this,
                [this] { RemoverLinhaClick(D::dnCheques); });
    }
    pgPrincipal->addTab(tbsCheque, QStringLiteral("Cheque"));

    // "&Transportadora"
    tbsTransportadora = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsTransportadora);
        QGroupBox* g = nullptr;
        // Opcoes returns the button group and hands back the surrounding box through g, which is
        // why g starts null and is added to the layout only after this call. Each pair is the
        // caption and the code stored in the note, so a caption can be reworded freely but a code
        // cannot.
        rgFrete = Opcoes(tbsTransportadora, g, QStringLiteral(" Frete por conta "),
                         {{QStringLiteral("Sem frete"), QStringLiteral("S")},
                          {QStringLiteral("Emitente"), QStringLiteral("1")},
                          {QString::fromUtf8("Destinatário"), QStringLiteral("2")},
                          {QStringLiteral("Terceiros"), QStringLiteral("T")}},
                         "rgFrete");
        // Writes the code of the chosen option, for example "1" when "Emitente" is clicked, and
        // not the button's id. Nothing is written while FCarregando is set, so showing a note does
        // not count as editing it.
        connect(rgFrete, &QButtonGroup::idClicked, this, [this] {
            if (!FCarregando)
                DefinirCabecalho(QStringLiteral("NFS_TPFRETE"), CodigoOpcao(rgFrete));
        });
        v->addWidget(g);
        auto* gl = new QGridLayout;
        SeletorTransportadora = new registrations::TfraSeletorTransportadora(tbsTransportadora);
        SeletorTransportadora->setObjectName(QStringLiteral("SeletorTransportadora"));
        gl->addWidget(new QLabel(QStringLiteral("Transportadora"), tbsTransportadora), 0, 0);
        // Spans three columns, the same width as the volume fields below, which are laid out three
        // to a row.
        gl->addWidget(SeletorTransportadora, 1, 0, 1, 3);
        // A table instead of six copies of the same code: adding a volume field means adding one
        // entry, and its position follows from its place in the list. The column names are plain
        // ASCII, while the captions have accents and are therefore read as UTF-8.
        const struct {
            const char* Coluna;
            const char* Titulo;
        } volumes[] = {{"NFS_VOLQUANTIDADE", "Quantidade"}, {"NFS_VOLESPECIE", "Espécie"},
                       {"NFS_VOLMARCA", "Marca"},           {"NFS_VOLNUMERO", "Numeração"},
                       {"NFS_VOLPESOBRUTO", "Peso bruto"},  {"NFS_VOLPESOLIQUIDO", "Peso líquido"}};
        int n = 0;
        for (const auto& c : volumes) {
            auto* ed = new QLineEdit(tbsTransportadora);
            ed->setObjectName(QStringLiteral("ed") + QString::fromLatin1(c.Coluna));
            // The last argument asks for upper case, so the text is kept in capitals whatever the
            // user types.
            CampoTexto(ed, QString::fromLatin1(c.Coluna), true);
            // Rows 0 and 1 belong to the carrier selector, so the fields start at row 2, with
            // captions and editors in alternate rows. For n = 4, "Peso bruto", n / 3 is 1 and n %
            // 3 is 1: the caption goes to row 4, column 1, and the editor to row 5 below it.
            gl->addWidget(new QLabel(QString::fromUtf8(c.Titulo), tbsTransportadora),
                          2 + (n / 3) * 2, n % 3);
            gl->addWidget(ed, 3 + (n / 3) * 2, n % 3);
            ++n;
        }
        v->addLayout(gl);
        v->addStretch(1);
    }
    pgPrincipal->addTab(tbsTransportadora, QStringLiteral("&Transportadora"));

    // "Decl. Importação"
    tbsImportacao = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsImportacao);
        auto* gl = new QGridLayout;
        // Same scheme as the volume fields, with a flag that says which columns hold dates. The
        // asterisk is part of the caption and only tells the user that the field is expected; this
        // function checks nothing.
        const struct {
            const char* Coluna;
            const char* Titulo;
            bool Data;
        } di[] = {{"NFS_DI_NUMERO", "Número *", false},
                  {"NFS_DI_DT_REGISTRO", "Data do registro *", true},
                  {"NFS_DI_CODIGO_EXPORTADOR", "Código do exportador *", false},
                  {"NFS_DI_DESEMBARACO_UF", "UF do desembaraço *", false},
                  {"NFS_DI_DESEMBARACO_DATA", "Data do desembaraço *", true},
                  {"NFS_DI_DESEMBARACO_LOCAL", "Local do desembaraço *", false}};
        int n = 0;
        for (const auto& c : di) {
            auto* ed = new QLineEdit(tbsImportacao);
            // The object name is built from the column, giving for instance "edNFS_DI_NUMERO". The
            // tab-change handler at the end of this function looks that name up, so changing the
            // prefix or the column here means changing it there.
            ed->setObjectName(QStringLiteral("ed") + QString::fromLatin1(c.Coluna));
            // Dates go through CampoData and the rest through CampoTexto, so each column is given
            // the binding that suits its type.
            if (c.Data)
                CampoData(ed, QString::fromLatin1(c.Coluna));
            else
                CampoTexto(ed, QString::fromLatin1(c.Coluna), true);
            // Nothing stands above these fields, so they start at row 0. For n = 3, the state of
            // clearance, the caption goes to row 2, column 0, and the editor to row 3.
            gl->addWidget(new QLabel(QString::fromUtf8(c.Titulo), tbsImportacao), (n / 3) * 2,
                          n % 3);
            gl->addWidget(ed, (n / 3) * 2 + 1, n % 3);
            ++n;
        }
        v->addLayout(gl);
        grdAdicoes =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnAdicoesDI), tbsImportacao, "grdAdicoes",
                  {{QStringLiteral("NUMERO_ADICAO"), QString::fromUtf8("Adição"), 70},
                   {QStringLiteral("SEQUENCIAL"), QStringLiteral("Sequencial"), 80},
                   {QStringLiteral("CODIGO_FABRICANTE"), QStringLiteral("Fabricante"), 140},
                   {QStringLiteral("VL_DESCONTO"), QStringLiteral("Desconto"), 90},
                   {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 100},
                   {QStringLiteral("NUMERO_ITEM_PEDIDO"), QStringLiteral("Item"), 60}});
        v->addWidget(grdAdicoes, 1);
        // The manufacturers offered come from a list read when the page is built, as with the
        // states and the banks. A manufacturer typed later in another screen is therefore not part
        // of the list handed over here.
        edlAdicoes = EditorLinha(
            D::dnAdicoesDI, grdAdicoes,
            {{QStringLiteral("NUMERO_ADICAO"), QString::fromUtf8("Adição"), T::tcInteiro, 3},
             {QStringLiteral("SEQUENCIAL"), QStringLiteral("Sequencial"), T::tcInteiro, 3},
             {QStringLiteral("CODIGO_FABRICANTE"), QStringLiteral("Fabricante"), T::tcListaTexto,
              60, CarregarListaSeletorNFSaida(TListaNFSaida::lnFabricantesDI, FDefinicao)},
             {QStringLiteral("VL_DESCONTO"), QStringLiteral("Desconto"), T::tcValor},
             {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), T::tcTexto, 15},
             {QStringLiteral("NUMERO_ITEM_PEDIDO"), QStringLiteral("Item"), T::tcInteiro, 6}},
            QStringLiteral("Incluir"), tbsImportacao);
        v->addWidget(edlAdicoes);
        auto* b = new QHBoxLayout;
        btRemoverAdicao =
            botao(tbsImportacao, QString::fromUtf8("Remover Adição"), "btRemoverAdicao");
        b->addStretch(1);
        b->addWidget(btRemoverAdicao);
        v->addLayout(b);
        connect(btRemoverAdicao, &QPushButton::clicked, this, [this] { RemoverAdicaoClick(); });
    }
    pgPrincipal->addTab(tbsImportacao, QString::fromUtf8("Decl. Importação"));

    // "Exportação"
    tbsExportacao = new QWidget(pgPrincipal);
    {
        // The layout is set directly on the page, as there is no grid or button row. The two
        // editors are local variables: they are owned by the page and bound to the header, and can
        // be reached later only by their object names.
        auto* gl = new QGridLayout(tbsExportacao);
        auto* uf = new QLineEdit(tbsExportacao);
        uf->setObjectName(QStringLiteral("edNFS_EXPORTA_UF_EMBARQUE"));
        uf->setMaxLength(2);
        CampoTexto(uf, QStringLiteral("NFS_EXPORTA_UF_EMBARQUE"), true);
        auto* local = new QLineEdit(tbsExportacao);
        local->setObjectName(QStringLiteral("edNFS_EXPORTA_LOCAL_EMBARQUE"));
        local->setMaxLength(60);
        CampoTexto(local, QStringLiteral("NFS_EXPORTA_LOCAL_EMBARQUE"), true);
        gl->addWidget(new QLabel(QStringLiteral("UF de embarque"), tbsExportacao), 0, 0);
        gl->addWidget(uf, 1, 0);
        gl->addWidget(
            new QLabel(QStringLiteral("Local de embarque ou de transposição de fronteira"),
                       tbsExportacao),
            0, 1);
        gl->addWidget(local, 1, 1);
        // The empty row 2 takes all the spare height, which keeps the captions and editors
        // together at the top.
        gl->setRowStretch(2, 1);
    }
    pgPrincipal->addTab(tbsExportacao, QString::fromUtf8("Exportação"));

    // "&Inf. complementares"
    tbsInfComplementares = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsInfComplementares);
        cbMensagem = new QComboBox(tbsInfComplementares);
        cbMensagem->setObjectName(QStringLiteral("cbMensagem"));
        // activated fires when the user picks an entry, even the one already selected, and not
        // when the list is filled or set by code. Picking the same message again therefore
        // restores its text after it was edited. The empty entry changes nothing.
        connect(cbMensagem, &QComboBox::activated, this, [this] {
            if (FCarregando || cbMensagem->currentText().isEmpty())
                return;
            // The message replaces the whole complement; it is not appended to what was there. It
            // is cut to 5000 characters, the same limit the memo below uses for this column.
            DefinirCabecalho(QStringLiteral("NFS_COMPLEMENTO"),
                             cbMensagem->currentText().left(5000));
            // The memo is refilled from the header and so shows what was stored. Setting the text
            // fires textChanged, but the header already holds the same text, so the comparison in
            // that handler finds no difference and nothing is written twice.
            edComplemento->setPlainText(TextoCabecalho(QStringLiteral("NFS_COMPLEMENTO")));
        });
        v->addWidget(new QLabel(QStringLiteral("Mensagem fiscal"), tbsInfComplementares));
        v->addWidget(cbMensagem);
        // Does for the two large texts what the field helpers do for line editors: creates the
        // editor, stores it in the member passed by reference, registers it for redisplay and
        // writes its changes to the column.
        const auto memo = [this, v](QPlainTextEdit*& ed, const char* nome, const QString& titulo,
                                    const QString& coluna, int limite) {
            ed = new QPlainTextEdit(tbsInfComplementares);
            ed->setObjectName(QString::fromLatin1(nome));
            // The lambdas below outlive this call, so they capture this plain pointer by value
            // instead of the reference parameter ed.
            QPlainTextEdit* e = ed;
            // Registers how to show the column again, so that code going through FCampos can
            // refill the memo without knowing its type.
            FCampos.append(
                {ed, coluna, [this, e, coluna] { e->setPlainText(TextoCabecalho(coluna)); }});
            connect(ed, &QPlainTextEdit::textChanged, this, [this, e, coluna, limite] {
                if (FCarregando)
                    return;
                // QPlainTextEdit has no maximum length of its own, so the limit is applied to the
                // text on its way to the header. With a limit of 1500 and 1503 characters typed,
                // the first 1500 are compared and stored.
                const QString t = e->toPlainText().left(limite);
                // Writing only a real difference keeps a refill from the header from coming back
                // as a new write, and skips changes that fall entirely beyond the limit.
                if (t != TextoCabecalho(coluna))
                    DefinirCabecalho(coluna, t);
            });
            v->addWidget(new QLabel(titulo, tbsInfComplementares));
            v->addWidget(ed, 1);
        };
        memo(edComplemento, "edComplemento", QString::fromUtf8("Informações complementares"),
             QStringLiteral("NFS_COMPLEMENTO"), 5000);
        memo(edObservacao, "edObservacao",
             QString::fromUtf8("Motivo da devolução / informações ao Fisco"),
             QStringLiteral("NFS_OBSERVACAO"), 1500);
        v->addWidget(new QLabel(QStringLiteral("CPF ou CNPJ Autorizados"), tbsInfComplementares));
        grdAutorizados = grade(r.ObterDetalhe(TDetalheNFSaida::dnDocumentosAutorizados),
                               tbsInfComplementares, "grdAutorizados",
                               {{QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF/CNPJ"), 160}});
        v->addWidget(grdAutorizados);
        edlAutorizados = EditorLinha(
            D::dnDocumentosAutorizados, grdAutorizados,
            {{QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF ou CNPJ"), T::tcTexto, 18}},
            QStringLiteral("Incluir pessoa autorizada"), tbsInfComplementares);
        auto* b = new QHBoxLayout;
        btRemoverAutorizado =
            botao(tbsInfComplementares, QStringLiteral("Remover"), "btRemoverAutorizado");
        // Here the row editor and the remove button share one line, with the editor taking the
        // spare width, which leaves more height for the two memos above.
        b->addWidget(edlAutorizados, 1);
        b->addWidget(btRemoverAutorizado);
        v->addLayout(b);
        connect(btRemoverAutorizado, &QPushButton::clicked, this,
                [this] { RemoverLinhaClick(D::dnDocumentosAutorizados); });
    }
    pgPrincipal->addTab(tbsInfComplementares, QStringLiteral("&Inf. complementares"));

    // "Pagamento"
    tbsPagamento = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsPagamento);
        auto* g = new QGridLayout;
        // The form of payment and the value are inputs for "Adicionar", not header fields; a
        // payment exists only once it is a row of the detail table. The combo is created without
        // items here.
        cbFormaPagamento = new QComboBox(tbsPagamento);
        cbFormaPagamento->setObjectName(QStringLiteral("cbFormaPagamento"));
        edValorPagamento = new QLineEdit(tbsPagamento);
        edValorPagamento->setObjectName(QStringLiteral("edValorPagamento"));
        edValorPagamento->setAlignment(Qt::AlignRight);
        lbTotalNotaPagamento = new QLabel(tbsPagamento);
        lbTotalNotaPagamento->setObjectName(QStringLiteral("lbTotalNotaPagamento"));
        lbDiferenca = new QLabel(tbsPagamento);
        lbDiferenca->setObjectName(QStringLiteral("lbDiferenca"));
        g->addWidget(new QLabel(QStringLiteral("Forma de pagamento"), tbsPagamento), 0, 0);
        g->addWidget(cbFormaPagamento, 1, 0);
        g->addWidget(new QLabel(QStringLiteral("Valor"), tbsPagamento), 0, 1);
        g->addWidget(edValorPagamento, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Total da nota"), tbsPagamento), 0, 2);
        g->addWidget(lbTotalNotaPagamento, 1, 2);
        g->addWidget(new QLabel(QString::fromUtf8("Diferença"), tbsPagamento), 0, 3);
        g->addWidget(lbDiferenca, 1, 3);
        btAdicionarPagamento =
            botao(tbsPagamento, QStringLiteral("Adicionar"), "btAdicionarPagamento");
        btRemoverPagamento = botao(tbsPagamento, QStringLiteral("Remover"), "btRemoverPagamento");
        // Row 1 puts the buttons level with the inputs, after the total and the difference, so the
        // user sees what is left to pay beside the command that adds a payment.
        g->addWidget(btAdicionarPagamento, 1, 4);
        g->addWidget(btRemoverPagamento, 1, 5);
        v->addLayout(g);
        grdPagamentos =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnPagamentos), tbsPagamento, "grdPagamentos",
                  {{QStringLiteral("ID_FORMA_PAGAMENTO"), QStringLiteral("Forma"), 120},
                   {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdPagamentos, 1);
        connect(btAdicionarPagamento, &QPushButton::clicked, this,
                [this] { AdicionarPagamentoClick(); });
        connect(btRemoverPagamento, &QPushButton::clicked, this,
                [this] { RemoverPagamentoClick(); });
    }
    pgPrincipal->addTab(tbsPagamento, QStringLiteral("Pagamento"));
    // Connected after all the tabs were added, so building the pages does not run it. When the
    // import tab is opened, the cursor goes straight to the declaration number. The pages are
    // compared by pointer, so the handler does not depend on the tab's position, and an index of
    // -1 gives a null widget that matches nothing. While a note is being loaded the focus is left
    // where it is.
    connect(pgPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FCarregando && pgPrincipal->widget(i) == tbsImportacao)
            if (auto* ed = tbsImportacao->findChild<QLineEdit*>(QStringLiteral("edNFS_DI_NUMERO")))
                ed->setFocus();
    });
}

}  // namespace invoicing
