/*
 * Builds the main tab of the outgoing-note editor and ties its widgets to columns of the draft's
 * header. FCampos pairs a widget and its column with a function that copies the draft into the
 * widget; the opposite way runs through signal handlers that call DefinirCabecalho. FCarregando
 * guards those handlers, so that filling the screen is not taken for typing. MontarTela starts the
 * work and must come first, since MontarDadosNota and MontarLocal hang their pages on the tab
 * widgets created before them. EditorLinha is separate: it wires a line editor to one detail table
 * and its grid.
 */
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

// The outgoing-note editor's main tab: the note's header with its places and totals.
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
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/telefone_oito_ou_nove.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

using namespace tela_nfsaida;

// Puts the tabs and the item editor's panel in the same layout, where hiding one gives its room to
// the other. The tab widget is created first because the header page uses it as parent, and the
// header is added before the secondary tabs so that it is the first of them.
void TfrmNFSaidaCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(framework::TfrmBasicaCadastroAba::tbsDados);
    pgPrincipal = new QTabWidget(framework::TfrmBasicaCadastroAba::tbsDados);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    raiz->addWidget(pgPrincipal);
    // The item editor takes the tab's place while it is open.
    FPainelEditor = new QWidget(framework::TfrmBasicaCadastroAba::tbsDados);
    FPainelEditor->setObjectName(QStringLiteral("pnEditorItem"));
    auto* le = new QVBoxLayout(FPainelEditor);
    le->setContentsMargins(0, 0, 0, 0);
    FPainelEditor->hide();
    raiz->addWidget(FPainelEditor);
    // The header scrolls within its own tab: the tallest page would otherwise set the height of
    // every tab, and on a small screen push the lines' buttons below the window's edge.
    auto* rolagem = new QScrollArea(pgPrincipal);
    rolagem->setObjectName(QStringLiteral("scrDadosNota"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // Lets the header stretch with the scroll area; otherwise it would keep its own size on a wide
    // window.
    rolagem->setWidgetResizable(true);
    QWidget* dados = MontarDadosNota();
    rolagem->setWidget(dados);
    // As wide as the header needs, so that it scrolls down only, never sideways.
    rolagem->setMinimumWidth(dados->minimumSizeHint().width() +
                             rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The member refers to the scroll area and not to the page inside it, because the tab widget
    // can only switch to a widget that was added to it.
    tbsDadosNota = rolagem;
    pgPrincipal->addTab(tbsDadosNota, QStringLiteral("Dados da &Nota Fiscal"));
    MontarAbasSecundarias();
}

// Builds the header page from top to bottom: the option groups, the inner tabs with the note and
// its two addresses, and the totals. It returns the page without placing it; the caller puts it in
// the scroll area.
QWidget* TfrmNFSaidaCadastro::MontarDadosNota() {
    auto* aba = new QWidget(pgPrincipal);
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    QGroupBox* g = nullptr;
    // Opcoes hands back the button group and, through its second argument, the box that holds it.
    // The local g is reused for the first two boxes, while the emission-type box is kept in a
    // member.
    rgTipo = Opcoes(aba, g, QStringLiteral(" Tipo "),
                    {{QStringLiteral("Entrada"), QStringLiteral("E")},
                     {QString::fromUtf8("Saída"), QStringLiteral("S")}},
                    "rgTipo");
    topo->addWidget(g);
    rgFinalidade = Opcoes(aba, g, QStringLiteral(" Finalidade "),
                          {{QStringLiteral("Normal"), QStringLiteral("N")},
                           {QStringLiteral("Complementar"), QStringLiteral("C")},
                           {QStringLiteral("Ajuste"), QStringLiteral("A")},
                           {QString::fromUtf8("Devolução"), QStringLiteral("D")}},
                          "rgFinalidade");
    topo->addWidget(g);
    rgTipoEmissao = Opcoes(aba, grpTipoEmissao, QString::fromUtf8(" Tipo de emissão "),
                           {{QStringLiteral("Normal"), QStringLiteral("N")},
                            {QStringLiteral("SVC"), QStringLiteral("S")}},
                           "rgTipoEmissao");
    topo->addWidget(grpTipoEmissao);
    topo->addStretch(1);
    v->addLayout(topo);
    // idClicked answers to the user's clicks and not to buttons checked by code, so loading a note
    // does not trigger these handlers.
    connect(rgTipo, &QButtonGroup::idClicked, this, [this] { TipoAlterado(); });
    connect(rgFinalidade, &QButtonGroup::idClicked, this, [this] { FinalidadeAlterada(); });
    connect(rgTipoEmissao, &QButtonGroup::idClicked, this, [this] { TipoEmissaoAlterado(); });

    pgNota = new QTabWidget(aba);
    pgNota->setObjectName(QStringLiteral("pgNota"));
    grpNota = new QGroupBox(pgNota);
    grpNota->setObjectName(QStringLiteral("grpNota"));
    grpNota->setFlat(true);
    auto* gl = new QGridLayout(grpNota);
    // Each logical row takes two grid rows, the label above its field: row 4 puts the label in
    // grid row 8 and the field in 9. Widgets added without this helper must follow the same
    // numbering.
    const auto campo = [gl, this](const QString& texto, int linha, int coluna, QWidget* w,
                                  int largura = 1) {
        gl->addWidget(new QLabel(texto, grpNota), linha * 2, coluna, 1, largura);
        gl->addWidget(w, linha * 2 + 1, coluna, 1, largura);
    };
    // A limit of 0 leaves the length unrestricted by this helper, which suits fields governed by a
    // mask or filled by code.
    const auto edit = [this](const char* nome, int limite) {
        auto* ed = new QLineEdit(grpNota);
        ed->setObjectName(QString::fromLatin1(nome));
        if (limite > 0)
            ed->setMaxLength(limite);
        return ed;
    };
    edEmissao = edit("edEmissao", 0);
    CampoData(edEmissao, QStringLiteral("NFS_DTEMISSAO"));
    campo(QString::fromUtf8("Emissão *"), 0, 0, edEmissao);
    edSaida = edit("edSaida", 0);
    CampoData(edSaida, QStringLiteral("NFS_DTSAIDA"));
    campo(QString::fromUtf8("Saída *"), 0, 1, edSaida);
    edHora = edit("edHora", 0);
    edHora->setInputMask(QStringLiteral("99:99;_"));
    // The time needs its own loader because the column holds a time value; an invalid or null one
    // empties the box.
    FCampos.append(
        {edHora, QStringLiteral("NFS_HRSAIDA"), [this] {
             const QTime t =
                 FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_HRSAIDA")).toTime();
             edHora->setText(t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString());
         }});
    connect(edHora, &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        // A time that cannot be read, such as 25:00, is stored as null and does not keep the
        // previous value.
        const QTime t = QTime::fromString(edHora->text(), QStringLiteral("hh:mm"));
        DefinirCabecalho(QStringLiteral("NFS_HRSAIDA"), t.isValid() ? QVariant(t) : QVariant());
    });
    campo(QStringLiteral("Hora"), 0, 2, edHora);
    edNumero = edit("edNumero", 9);
    edNumero->setReadOnly(true);
    CampoTexto(edNumero, QStringLiteral("NFS_IDNFSAIDA"));
    campo(QString::fromUtf8("Número *"), 0, 3, edNumero);
    edSerie = edit("edSerie", 3);
    CampoTexto(edSerie, QStringLiteral("NFS_SERIE"));
    // The series affects which natures are offered, so their list is loaded again when the user
    // leaves this field, but not while a note is being loaded.
    connect(edSerie, &QLineEdit::editingFinished, this, [this] {
        if (!FCarregando)
            CarregarNaturezas();
    });
    campo(QString::fromUtf8("Série *"), 0, 4, edSerie);
    SeletorCliente = new registrations::TfraSeletorCliente(grpNota);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    campo(QStringLiteral("Cliente *"), 1, 0, SeletorCliente, 5);
    cbNatureza = new QComboBox(grpNota);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbNatureza->setEditable(true);
    // Text typed by the user is accepted without being added to the list of choices.
    cbNatureza->setInsertPolicy(QComboBox::NoInsert);
    FCampos.append({cbNatureza, QStringLiteral("NFS_NATUREZAOPERACAO"), [this] {
                        // Keeps the combo's own signals quiet while the draft's text is put into
                        // it.
                        const QSignalBlocker b(cbNatureza);
                        cbNatureza->setEditText(
                            TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO")));
                    }});
    connect(cbNatureza->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        // Spaces are trimmed before the cut, so they do not use up the 60 characters: "  venda de
        // mercadoria " becomes "VENDA DE MERCADORIA". The header is written only when the result
        // differs from what it already has.
        const QString t = cbNatureza->currentText().trimmed().toUpper().left(60);
        if (t != TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO")))
            DefinirCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO"), t);
    });
    campo(QString::fromUtf8("Natureza da operação *"), 2, 0, cbNatureza, 3);
    cbVendedor = new QComboBox(grpNota);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    CampoCombo(cbVendedor, QStringLiteral("NFS_IDVENDEDOR"));
    campo(QStringLiteral("Vendedor"), 2, 3, cbVendedor, 2);
    // This label and the justification's are kept in members and placed by hand, because the
    // helper creates labels that cannot be reached later. Grid rows 6 and 7 are the helper's row
    // 3, left free for them.
    lbContingenciaDataHora = new QLabel(grpNota);
    edContingenciaDataHora = edit("edContingenciaDataHora", 0);
    edContingenciaDataHora->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
    FCampos.append(
        {edContingenciaDataHora, QStringLiteral("NFS_NFE_SCAN_DTHR"), [this] {
             const QDateTime d = FEdicao->Rascunho()
                                     .FCabecalho.Value(QStringLiteral("NFS_NFE_SCAN_DTHR"))
                                     .toDateTime();
             edContingenciaDataHora->setText(
                 d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
         }});
    connect(edContingenciaDataHora, &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        // The text has to match the whole pattern, date and time; anything else stores null.
        const QDateTime d = QDateTime::fromString(edContingenciaDataHora->text(),
                                                  QStringLiteral("dd/MM/yyyy hh:mm"));
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_DTHR"),
                         d.isValid() ? QVariant(d) : QVariant());
    });
    gl->addWidget(lbContingenciaDataHora, 6, 0);
    gl->addWidget(edContingenciaDataHora, 7, 0);
    lbContingenciaJustificativa = new QLabel(grpNota);
    edContingenciaJustificativa = edit("edContingenciaJustificativa", 256);
    CampoTexto(edContingenciaJustificativa, QStringLiteral("NFS_NFE_SCAN_JUSTIF"));
    gl->addWidget(lbContingenciaJustificativa, 6, 1);
    gl->addWidget(edContingenciaJustificativa, 7, 1, 1, 4);
    edChave = edit("edChave", 0);
    edChave->setReadOnly(true);
    FCampos.append({edChave, QStringLiteral("NFS_NFE_CHAVE"), [this] {
                        // Grouping is for display only. The field is read-only, so the grouped
                        // text does not find its way back to the draft.
                        edChave->setText(
                            ChaveEmGrupos(TextoCabecalho(QStringLiteral("NFS_NFE_CHAVE"))));
                    }});
    campo(QStringLiteral("Chave de acesso"), 4, 0, edChave, 3);
    auto* flags = new QHBoxLayout;
    chkAPrazo = new QCheckBox(QStringLiteral("Pagamento a prazo"), grpNota);
    chkAPrazo->setObjectName(QStringLiteral("chkAPrazo"));
    chkInserirCaixa = new QCheckBox(QStringLiteral("Inserir no Caixa"), grpNota);
    chkInserirCaixa->setObjectName(QStringLiteral("chkInserirCaixa"));
    chkConsumidorFinal = new QCheckBox(QStringLiteral("Venda a Consumidor Final"), grpNota);
    chkConsumidorFinal->setObjectName(QStringLiteral("chkConsumidorFinal"));
    flags->addWidget(chkAPrazo);
    flags->addWidget(chkInserirCaixa);
    flags->addWidget(chkConsumidorFinal);
    // Shares grid row 9 with the access key field, which covers columns 0 to 2.
    gl->addLayout(flags, 9, 3, 1, 2);
    connect(chkAPrazo, &QCheckBox::clicked, this, [this] { APrazoAlterado(); });
    connect(chkInserirCaixa, &QCheckBox::clicked, this, [this] { InserirCaixaAlterado(); });
    // The column holds the text "1" or "0" and not a boolean. The rules are applied again because
    // they may depend on the kind of consumer, and AbrirEditorItem reads this same box.
    connect(chkConsumidorFinal, &QCheckBox::clicked, this, [this](bool marcado) {
        if (FCarregando)
            return;
        DefinirCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL"),
                         marcado ? QStringLiteral("1") : QStringLiteral("0"));
        AplicarRegras();
    });
    cbDestino = new QComboBox(grpNota);
    cbDestino->setObjectName(QStringLiteral("cbDestino"));
    // The number given with each entry is its data, separate from the text shown, so the wording
    // can change without affecting the code.
    cbDestino->addItem(QStringLiteral("Interna"), 0);
    cbDestino->addItem(QStringLiteral("Externa"), 1);
    cbDestino->addItem(QStringLiteral("Exterior"), 2);
    CampoCombo(cbDestino, QStringLiteral("NFS_DESTINO"));
    campo(QString::fromUtf8("Destino Operação"), 5, 0, cbDestino);
    cbPresenca = new QComboBox(grpNota);
    cbPresenca->setObjectName(QStringLiteral("cbPresenca"));
    const char* presencas[] = {"0 - Não",
                               "1 - Presencial",
                               "2 - Internet",
                               "3 - Tele Atendimento",
                               "4 - Entrega Domicilio",
                               "5 - Presencial Fora do Estabelecimento",
                               "6 - Outros"};
    // Entry i carries i as its data, the same digit that opens its text. The order of the list
    // therefore matters, and the bound of 7 must change together with the array.
    for (int i = 0; i < 7; ++i)
        cbPresenca->addItem(QString::fromUtf8(presencas[i]), i);
    CampoCombo(cbPresenca, QStringLiteral("NFS_INDPRESENCA"));
    campo(QString::fromUtf8("Indicador de presença *"), 5, 1, cbPresenca, 2);
    pgNota->addTab(grpNota, QStringLiteral("Nota"));
    // The two addresses share one builder; the prefix selects the header columns, and the combos
    // are returned in the members passed by reference.
    pgNota->addTab(MontarLocal(QStringLiteral("ENTREGA_"), cbEntregaUF, cbEntregaCidade),
                   QString::fromUtf8("Endereço Entrega"));
    pgNota->addTab(MontarLocal(QStringLiteral("RETIRADA_"), cbRetiradaUF, cbRetiradaCidade),
                   QString::fromUtf8("Endereço Retirada"));
    // Coming back to the first page validates the client again. The connection is made after the
    // pages are added, because adding the first one already changes the current index.
    connect(pgNota, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FCarregando && i == 0)
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
    });
    v->addWidget(pgNota);

    grpImposto = new QGroupBox(QString::fromUtf8(" Cálculo do Imposto "), aba);
    grpImposto->setObjectName(QStringLiteral("grpImposto"));
    auto* gi = new QGridLayout(grpImposto);
    // The order of this table is the order on screen, and its column names also form the names of
    // the widgets.
    const struct {
        const char* Coluna;
        const char* Titulo;
    } totais[] = {{"NFS_VLRBASEICMS", "Base ICMS"},
                  {"NFS_VLRICMS", "ICMS"},
                  {"NFS_VLRBASEST", "Base ST"},
                  {"NFS_VLRST", "ST"},
                  {"NFS_VLRIPI", "IPI"},
                  {"NFS_IPI_VDEVOL", "IPI devolvido"},
                  {"NFS_VLRPRODUTO", "Produtos"},
                  {"NFS_VLRDESCONTO", "Desconto"},
                  {"NFS_VLRFRETE", "Frete"},
                  {"NFS_VLRSEGURO", "Seguro"},
                  {"NFS_VLRDESPESA", "Outras despesas"},
                  {"NFS_IRRF_ALIQUOTA", "% IRRF"},
                  {"NFS_VLRNOTAFISCAL", "Total da nota"}};
    int n = 0;
    for (const auto& t : totais) {
        auto* ed = new QLineEdit(grpImposto);
        const QString coluna = QString::fromLatin1(t.Coluna);
        ed->setObjectName(QStringLiteral("ed") + coluna);
        ed->setAlignment(Qt::AlignRight);
        // Only the IRRF rate can be typed; the other boxes just show values from the header.
        const bool irrf = coluna == QLatin1String("NFS_IRRF_ALIQUOTA");
        ed->setEnabled(irrf);
        // The loader outlives this pass of the loop, so it takes copies of the widget pointer and
        // the column name.
        FCampos.append(
            {ed, coluna, [this, ed, coluna] {
                 ed->setText(Formatar(ComoDinheiro(FEdicao->Rascunho().FCabecalho.Value(coluna))));
             }});
        if (irrf) {
            edIRRF = ed;
            connect(ed, &QLineEdit::editingFinished, this, [this, ed, coluna] {
                if (FCarregando)
                    return;
                // The rate must be in the draft before the calculation, which works from there and
                // refreshes the amounts that depend on it.
                DefinirCabecalho(coluna, QVariant::fromValue(LerValor(ed->text())));
                CalcularNotaFiscal();
            });
        }
        if (coluna == QLatin1String("NFS_VLRNOTAFISCAL"))
            edTotalNota = ed;
        // Seven totals fit on a line. Number 6 goes to column 6 of grid rows 0 and 1, and number 7
        // starts again at column 0 in rows 2 and 3.
        gi->addWidget(new QLabel(QString::fromUtf8(t.Titulo), grpImposto), (n / 7) * 2, n % 7);
        gi->addWidget(ed, (n / 7) * 2 + 1, n % 7);
        ++n;
    }
    v->addWidget(grpImposto);
    return aba;
}

// Builds one address page. Prefix and column together name the header field, so "ENTREGA_" with
// "CEP" binds ENTREGA_CEP to the widget edENTREGA_CEP. The two combos are returned through the
// reference parameters, for use once the page exists.
QWidget* TfrmNFSaidaCadastro::MontarLocal(const QString& Prefixo, QComboBox*& UF,
                                          QComboBox*& Cidade) {
    auto* aba = new QWidget(pgNota);
    auto* g = new QGridLayout(aba);
    int n = 0;
    // The counter n holds the next free cell, four to a line: the eighth field, with n at 7, lands
    // in column 3 of grid rows 2 and 3. A wider field moves it on by its width.
    const auto campo = [&](const QString& texto, QWidget* w, int largura = 1) {
        g->addWidget(new QLabel(texto, aba), (n / 4) * 2, n % 4, 1, largura);
        g->addWidget(w, (n / 4) * 2 + 1, n % 4, 1, largura);
        n += largura;
    };
    // A mask already fixes the length, so the limit of 60 is set only on fields without one.
    const auto edit = [&](const char* coluna, const QString& texto, const QString& mascara = {}) {
        auto* ed = new QLineEdit(aba);
        ed->setObjectName(QStringLiteral("ed") + Prefixo + QString::fromLatin1(coluna));
        if (!mascara.isEmpty()) {
            ed->setInputMask(mascara);
            platform::ui::TelefoneOitoOuNoveDigitos(*ed);  // only a phone mask changes
        } else {
            ed->setMaxLength(60);
        }
        CampoTexto(ed, Prefixo + QString::fromLatin1(coluna), true);
        campo(texto, ed);
    };
    edit("RAZAOSOCIAL", QString::fromUtf8("Razão social"));
    edit("CNPJCPF", QStringLiteral("CNPJ/CPF *"), QStringLiteral("99.999.999/9999-99;_"));
    edit("INSCESTRG", QStringLiteral("Inscrição estadual"));
    edit("ENDERECO", QString::fromUtf8("Endereço *"));
    edit("NUMERO", QString::fromUtf8("Número *"));
    edit("COMPLEMENTO", QStringLiteral("Complemento"));
    edit("BAIRRO", QStringLiteral("Bairro *"));
    UF = new QComboBox(aba);
    UF->setObjectName(QStringLiteral("cb") + Prefixo + QStringLiteral("UF"));
    CampoCombo(UF, Prefixo + QStringLiteral("UF"));
    // activated comes from a choice by the user, not from code setting the combo. The prefix is
    // copied into the handler so that it knows which of the two addresses changed.
    connect(UF, &QComboBox::activated, this, [this, Prefixo] { LocalUFAlterada(Prefixo); });
    campo(QStringLiteral("UF *"), UF);
    Cidade = new QComboBox(aba);
    Cidade->setObjectName(QStringLiteral("cb") + Prefixo + QStringLiteral("CIDADE"));
    Cidade->setEditable(true);
    platform::ui::CompletarSemAcentos(*Cidade);
    // A local copy of the pointer for the handlers below, which run long after this call has
    // returned.
    QComboBox* cidade = Cidade;
    FCampos.append({Cidade, Prefixo + QStringLiteral("CIDADE"), [this, cidade, Prefixo] {
                        // Blocks the combo's own signals while the stored city is put into the
                        // edit box.
                        const QSignalBlocker b(cidade);
                        cidade->setEditText(TextoCabecalho(Prefixo + QStringLiteral("CIDADE")));
                    }});
    connect(Cidade->lineEdit(), &QLineEdit::editingFinished, this, [this, cidade, Prefixo] {
        if (FCarregando)
            return;
        // The city is stored trimmed and in capitals, and only when it differs from the header. An
        // emptied box stores null, not an empty text.
        const QString t = cidade->currentText().trimmed().toUpper();
        if (t != TextoCabecalho(Prefixo + QStringLiteral("CIDADE")))
            DefinirCabecalho(Prefixo + QStringLiteral("CIDADE"),
                             t.isEmpty() ? QVariant() : QVariant(t));
    });
    campo(QStringLiteral("Cidade *"), Cidade);
    edit("CEP", QStringLiteral("CEP"), QStringLiteral("99.999-999;_"));
    // The backslashes make the 0 and the two x fixed characters of the mask; a bare 0 would be a
    // position for an optional digit.
    edit("FONE", QStringLiteral("Telefone"), QStringLiteral("(\\0\\x\\x99) 9999.9999;_"));
    edit("EMAIL", QStringLiteral("E-mail"));
    return aba;
}

// Creates the editor for the rows of one detail table. It does not save by itself: accepted values
// go through GravarLinhaDetalhe, so they meet the same checks as other changes, and validation
// messages come back through AvisarValidacao.
TEditorLinhaNFSaida* TfrmNFSaidaCadastro::EditorLinha(
    TDetalheNFSaida Detalhe, platform::ui::TGradeDados* Grade,
    const QVector<TEditorLinhaNFSaida::TCampo>& Campos, const QString& TextoIncluir, QWidget* Pai) {
    auto* e = new TEditorLinhaNFSaida(
        FEdicao->Rascunho().ObterDetalhe(Detalhe), Grade, Campos,
        [this, Detalhe](int linha, const QVariantMap& valores) {
            FEdicao->GravarLinhaDetalhe(Detalhe, linha, valores);
        },
        [this](const QString& m) { AvisarValidacao(m); }, TextoIncluir, Pai);
    // The first three letters of the grid's name are replaced, so a grid named abcItens gives
    // edlItens. Grid names must keep a prefix of that length.
    e->setObjectName(QStringLiteral("edl") + Grade->objectName().mid(3));
    // After a row is saved the grids are redrawn and the rules applied again, as the commands that
    // change rows directly also do.
    e->DefinirAoGravar([this] {
        ExibirGrades();
        AplicarRegras();
    });
    return e;
}

}  // namespace invoicing
