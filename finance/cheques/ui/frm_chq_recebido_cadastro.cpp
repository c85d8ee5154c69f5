/*
 * Edits one received cheque on a tab. The cheque lives in Rascunho, a memory table with one row;
 * Vinculo ties most editors to its fields, while the CMC7 band, the notes and the customer
 * selector are wired separately. Abrir loads the row or builds a new one, each change then goes to
 * the draft and recalculates the amounts, and SalvarRascunho converts the row and passes it to the
 * persistence. FPreparando silences the handlers during loading, and Editavel limits changes to
 * open cheques. Once a commit's outcome is unknown, FGravacaoIncerta blocks further saving.
 */
#include "finance/cheques/ui/frm_chq_recebido_cadastro.h"

#include "finance/banks/ui/frm_bancos.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/common/core/basico.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/fxutil/cmc7.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;
using registrations::TEditorMoeda;
using registrations::TLookupCodigo;

namespace {

// Holds the replaceable factory in a function-local static, which is built on first use and so
// does not depend on the initialization order of other files. While it is empty, SalvarRascunho
// uses the database implementation. The value is shared by all instances of the form.
std::function<std::unique_ptr<IPersistenciaChequeRecebido>()>& Persistencia() {
    static std::function<std::unique_ptr<IPersistenciaChequeRecebido>()> f;
    return f;
}

// The same arrangement for the bank permissions: while empty, AtualizarAcoesCatalogo asks for the
// user's menu rights.
std::function<bool(framework::TPermissoesCadastroSimples&)>& PermissoesBanco() {
    static std::function<bool(framework::TPermissoesCadastroSimples&)> f;
    return f;
}

QToolButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    // "caption|hint": the caption as tooltip, the hint on the status bar.
    const QStringList partes = dica.split(QLatin1Char('|'));
    // value() gives an empty string for a missing part, so a text without "|" simply has no status
    // tip.
    b->setToolTip(partes.value(0));
    b->setStatusTip(partes.value(1));
    return b;
}

// Puts widgets side by side for a form row. The stretch at the end takes the spare width, so the
// buttons stay next to their list.
QWidget* Linha(QWidget* pai, std::initializer_list<QWidget*> itens) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens)
        l->addWidget(i);
    l->addStretch();
    return w;
}

QLineEdit* Texto(QWidget* pai, const char* nome, int limite) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(limite);
    return e;
}

// A null or unreadable moment gives an empty text, which is what the label of an unsettled cheque
// shows.
QString TextoMomento(const QVariant& v) {
    const QDateTime d = VariantParaData(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

}  // namespace

void TfrmChqRecebidoCadastro::DefinirPersistencia(
    std::function<std::unique_ptr<IPersistenciaChequeRecebido>()> Criar) {
    Persistencia() = std::move(Criar);
}

void TfrmChqRecebidoCadastro::DefinirPermissoesCatalogo(
    std::function<bool(framework::TPermissoesCadastroSimples&)> Permissoes) {
    PermissoesBanco() = std::move(Permissoes);
}

TfrmChqRecebidoCadastro::TfrmChqRecebidoCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmChqRecebidoCadastro"));
    SetTudoMaisculo(false);
    pgDados->setTabText(0, QStringLiteral("Dados do cheque"));
    auto* raiz = new QVBoxLayout(tbsDados);

    auto* lancamento = new QGroupBox(QString::fromUtf8("Lançamento"), tbsDados);
    auto* l = new QFormLayout(lancamento);
    SeletorCliente = new registrations::TfraSeletorCliente(lancamento);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    CHR_NUMCHEQUE = Texto(lancamento, "CHR_NUMCHEQUE", 20);
    CHR_IDBANCO = new TLookupCodigo(lancamento);
    CHR_IDBANCO->setObjectName(QStringLiteral("CHR_IDBANCO"));
    CHR_IDBANCO->setMinimumWidth(220);
    btBuscarBanco = Botao(lancamento, "btBuscarBanco", QStringLiteral("..."),
                          QString::fromUtf8("Buscar banco|Abre a pesquisa para selecionar banco."));
    btEditarBanco = Botao(lancamento, "btEditarBanco", QStringLiteral("E"),
                          QString::fromUtf8("Editar banco|Abre os dados de banco para alteração."));
    btIncluirBanco =
        Botao(lancamento, "btIncluirBanco", QStringLiteral("+"),
              QString::fromUtf8("Incluir banco|Inicia a inclusão de banco na tela atual."));
    // Both stay off until AtualizarAcoesCatalogo has read the user's rights at the end of Abrir.
    btEditarBanco->setEnabled(false);
    btIncluirBanco->setEnabled(false);
    CHR_AGENCIA = Texto(lancamento, "CHR_AGENCIA", 10);
    CHR_CONTA = Texto(lancamento, "CHR_CONTA", 20);
    CHR_IDNATLANCAMENTO = new TLookupCodigo(lancamento);
    CHR_IDNATLANCAMENTO->setObjectName(QStringLiteral("CHR_IDNATLANCAMENTO"));
    CHR_IDNATLANCAMENTO->setMinimumWidth(220);
    btBuscarNatureza = Botao(lancamento, "btBuscarNatureza", QStringLiteral("..."),
                             QString::fromUtf8("Buscar natureza do lançamento|Abre a pesquisa "
                                               "para selecionar natureza do lançamento."));
    // In a Qt input mask a bare < or > switches letter case, so the band's own signs are escaped
    // with a backslash. The groups of 8, 10 and 12 digits make up the 30, and the character after
    // the semicolon stands for a blank position.
    CHR_CMC7 = new QLineEdit(lancamento);
    CHR_CMC7->setObjectName(QStringLiteral("CHR_CMC7"));
    // The band with its separators; only the 30 digits are typed.
    CHR_CMC7->setInputMask(QStringLiteral("\\<99999999\\<9999999999\\>999999999999:;_"));
    CHR_CMC7->setMinimumWidth(280);
    l->addRow(QStringLiteral("Cliente"), SeletorCliente);
    l->addRow(QString::fromUtf8("Número *"), CHR_NUMCHEQUE);
    l->addRow(QStringLiteral("Banco *"),
              Linha(lancamento, {CHR_IDBANCO, btBuscarBanco, btEditarBanco, btIncluirBanco}));
    l->addRow(QString::fromUtf8("Agência *"), CHR_AGENCIA);
    l->addRow(QStringLiteral("Conta  *"), CHR_CONTA);
    l->addRow(QString::fromUtf8("Natureza de lançamento *"),
              Linha(lancamento, {CHR_IDNATLANCAMENTO, btBuscarNatureza}));
    l->addRow(QStringLiteral("CMC7"), CHR_CMC7);

    auto* cobranca = new QGroupBox(QString::fromUtf8(" Dados de cobrança "), tbsDados);
    auto* c = new QGridLayout(cobranca);
    CHR_HISTORICO = Texto(cobranca, "CHR_HISTORICO", 50);
    CHR_DTEMISSAO = new platform::ui::TEditorData(cobranca);
    CHR_DTEMISSAO->setObjectName(QStringLiteral("CHR_DTEMISSAO"));
    CHR_DTVENCIMENTO = new platform::ui::TEditorData(cobranca);
    CHR_DTVENCIMENTO->setObjectName(QStringLiteral("CHR_DTVENCIMENTO"));
    CHR_VALOR = new TEditorMoeda(cobranca);
    CHR_VALOR->setObjectName(QStringLiteral("CHR_VALOR"));
    // Caption and stored code, used by both the interest type and the discount type. The handlers
    // further down compare with "P", so the codes must not change on their own.
    const QVector<QPair<QString, QString>> pv{{QStringLiteral("Percentual"), QStringLiteral("P")},
                                              {QStringLiteral("Valor"), QStringLiteral("V")}};
    CHR_TPJURO = CriarGrupoOpcoes(cobranca, "CHR_TPJURO", QStringLiteral("Tipo de juro"), pv);
    CHR_TPTAXAJURO = CriarGrupoOpcoes(cobranca, "CHR_TPTAXAJURO", QStringLiteral("Tipo de taxa"),
                                      {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                       {QStringLiteral("Mensal"), QStringLiteral("M")}});
    CHR_VLRJURO = new TEditorMoeda(cobranca);
    CHR_VLRJURO->setObjectName(QStringLiteral("CHR_VLRJURO"));
    CHR_TPDESCONTO =
        CriarGrupoOpcoes(cobranca, "CHR_TPDESCONTO", QStringLiteral("Tipo de desconto"), pv);
    CHR_VLRDESCONTO = new TEditorMoeda(cobranca);
    CHR_VLRDESCONTO->setObjectName(QStringLiteral("CHR_VLRDESCONTO"));
    CHR_DTVENCDESCONTO = new platform::ui::TEditorData(cobranca);
    CHR_DTVENCDESCONTO->setObjectName(QStringLiteral("CHR_DTVENCDESCONTO"));
    // These labels are not tied to Vinculo. CalcularRascunho fills the three amounts, and Abrir
    // the two moments.
    const auto rotulo = [cobranca](const char* nome) {
        auto* r = new QLabel(cobranca);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    calc_VlrJuros = rotulo("calc_VlrJuros");
    calc_VlrDescontos = rotulo("calc_VlrDescontos");
    calc_VlrTotal = rotulo("calc_VlrTotal");
    CHR_DTCADASTRO = rotulo("CHR_DTCADASTRO");
    CHR_DTQUITACAO = rotulo("CHR_DTQUITACAO");
    CHR_OBSERVACAO = new QPlainTextEdit(cobranca);
    CHR_OBSERVACAO->setObjectName(QStringLiteral("CHR_OBSERVACAO"));
    CHR_OBSERVACAO->setMaximumHeight(60);
    int linha = 0;
    // Adds one or two caption-and-editor pairs to the current grid row and moves on to the next.
    // Without a second widget, columns 2 and 3 stay free.
    const auto par = [&](const QString& r1, QWidget* w1, const QString& r2 = {},
                         QWidget* w2 = nullptr) {
        c->addWidget(new QLabel(r1, cobranca), linha, 0);
        c->addWidget(w1, linha, 1);
        if (w2) {
            c->addWidget(new QLabel(r2, cobranca), linha, 2);
            c->addWidget(w2, linha, 3);
        }
        ++linha;
    };
    c->addWidget(new QLabel(QString::fromUtf8("Histórico do lançamento *"), cobranca), linha, 0);
    c->addWidget(CHR_HISTORICO, linha++, 1, 1, 3);
    par(QString::fromUtf8("Emissão *"), CHR_DTEMISSAO, QStringLiteral("Bom para *"),
        CHR_DTVENCIMENTO);
    par(QStringLiteral("Valor *"), CHR_VALOR, QStringLiteral("Juros"), CHR_VLRJURO);
    // Two groups share this row, so the counter moves with the second one. Moving it earlier would
    // split the pair.
    c->addWidget(CHR_TPJURO, linha, 0, 1, 2);
    c->addWidget(CHR_TPTAXAJURO, linha++, 2, 1, 2);
    c->addWidget(CHR_TPDESCONTO, linha, 0, 1, 2);
    auto* desconto = new QWidget(cobranca);
    auto* fd = new QFormLayout(desconto);
    fd->setContentsMargins(0, 0, 0, 0);
    fd->addRow(QStringLiteral("Desconto"), CHR_VLRDESCONTO);
    fd->addRow(QStringLiteral("Vencim.Desconto"), CHR_DTVENCDESCONTO);
    c->addWidget(desconto, linha++, 2, 1, 2);
    par(QStringLiteral("Valor dos Juros"), calc_VlrJuros, QStringLiteral("Valor dos Descontos"),
        calc_VlrDescontos);
    par(QStringLiteral("Valor Total"), calc_VlrTotal, QStringLiteral("Cadastro"), CHR_DTCADASTRO);
    par(QString::fromUtf8("Quitação"), CHR_DTQUITACAO);
    c->addWidget(new QLabel(QString::fromUtf8("Observações"), cobranca), linha, 0);
    c->addWidget(CHR_OBSERVACAO, linha++, 1, 1, 3);
    raiz->addWidget(lancamento);
    raiz->addWidget(cobranca);

    // Binds each editor to the draft field of the same name. The due date and the discount date
    // also get a check that returns a message, empty when the date is accepted.
    Vinculo = new TVinculoRascunho(Rascunho, this);
    Vinculo->Texto(CHR_NUMCHEQUE, QStringLiteral("CHR_NUMCHEQUE"));
    Vinculo->Lista(CHR_IDBANCO, QStringLiteral("CHR_IDBANCO"));
    Vinculo->Texto(CHR_AGENCIA, QStringLiteral("CHR_AGENCIA"));
    Vinculo->Texto(CHR_CONTA, QStringLiteral("CHR_CONTA"));
    Vinculo->Lista(CHR_IDNATLANCAMENTO, QStringLiteral("CHR_IDNATLANCAMENTO"));
    Vinculo->Texto(CHR_HISTORICO, QStringLiteral("CHR_HISTORICO"));
    Vinculo->Data(CHR_DTEMISSAO, QStringLiteral("CHR_DTEMISSAO"));
    Vinculo->Data(CHR_DTVENCIMENTO, QStringLiteral("CHR_DTVENCIMENTO"),
                  [this](const QDate& d) { return CHR_DTVENCIMENTOPropertiesValidate(d); });
    Vinculo->Moeda(CHR_VALOR, QStringLiteral("CHR_VALOR"));
    Vinculo->Opcoes(CHR_TPJURO, QStringLiteral("CHR_TPJURO"));
    Vinculo->Opcoes(CHR_TPTAXAJURO, QStringLiteral("CHR_TPTAXAJURO"));
    Vinculo->Moeda(CHR_VLRJURO, QStringLiteral("CHR_VLRJURO"));
    Vinculo->Opcoes(CHR_TPDESCONTO, QStringLiteral("CHR_TPDESCONTO"));
    Vinculo->Moeda(CHR_VLRDESCONTO, QStringLiteral("CHR_VLRDESCONTO"));
    Vinculo->Data(CHR_DTVENCDESCONTO, QStringLiteral("CHR_DTVENCDESCONTO"),
                  [this](const QDate& d) { return CHR_DTVENCDESCONTOPropertiesValidate(d); });
    Vinculo->AoRecusar = [this](const QString& m) { AvisarValidacao(m); };
    // Runs the side effects of the changed field first and the calculation last. The order matters
    // for the issue date: its handler moves the due date, from which overdue days are counted.
    Vinculo->AoAlterar = [this](const QString& campo) {
        if (campo == QLatin1String("CHR_DTEMISSAO"))
            CHR_DTEMISSAOPropertiesEditValueChanged();
        else if (campo == QLatin1String("CHR_TPJURO"))
            CHR_TPJUROPropertiesChange();
        else if (campo == QLatin1String("CHR_TPDESCONTO"))
            CHR_TPDESCONTOPropertiesChange();
        else if (campo == QLatin1String("CHR_IDBANCO"))
            AtualizarAcoesCatalogo();
        CalcularRascunho();
    };
    connect(CHR_VLRDESCONTO, &QLineEdit::editingFinished, this, [this] { CHR_VLRDESCONTOExit(); });
    // The notes have no binding, so they are copied to the draft by hand. Without the FPreparando
    // test, filling the box in Abrir would count as an edit.
    connect(CHR_OBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        if (!FPreparando && Editavel())
            Gravar(QStringLiteral("CHR_OBSERVACAO"), CHR_OBSERVACAO->toPlainText());
    });
    // The band is checked as a whole when the user leaves it. A refused band gives a beep and the
    // message, and the focus returns to the field.
    connect(CHR_CMC7, &QLineEdit::editingFinished, this, [this] {
        if (FPreparando)
            return;
        const QString m = CHR_CMC7PropertiesValidate(CHR_CMC7->text());
        if (!m.isEmpty()) {
            QApplication::beep();
            AvisarValidacao(m);
            CHR_CMC7->setFocus();
        }
    });
    connect(btBuscarBanco, &QToolButton::clicked, this, [this] { BuscarCatalogo(CHR_IDBANCO); });
    connect(btBuscarNatureza, &QToolButton::clicked, this,
            [this] { BuscarCatalogo(CHR_IDNATLANCAMENTO); });
    connect(btIncluirBanco, &QToolButton::clicked, this, [this] { AbrirCadastroCatalogo(true); });
    connect(btEditarBanco, &QToolButton::clicked, this, [this] { AbrirCadastroCatalogo(false); });
    // Esc on these two lists clears the choice; the save later refuses a cheque without bank or
    // nature.
    LimparListaComEsc(CHR_IDBANCO);
    LimparListaComEsc(CHR_IDNATLANCAMENTO);
}

// True with a current row whose status is "A". A settled cheque therefore gets no changes from the
// handlers that ask here.
bool TfrmChqRecebidoCadastro::Editavel() const {
    return Rascunho.Active() && Rascunho.RecNo() >= 0 &&
           VariantParaTexto(Rascunho.Value(QStringLiteral("CHR_SITUACAO"))) == QLatin1String("A");
}

// Writes to the draft in memory, not to the database. It tests just for a current row; whether the
// cheque is still open is for the caller to check.
void TfrmChqRecebidoCadastro::Gravar(const QString& Campo, const QVariant& Valor) {
    if (Rascunho.RecNo() >= 0)
        Rascunho.SetValue(Campo, Valor);
}

void TfrmChqRecebidoCadastro::PreencherCatalogos() {
    // Refilling a list disturbs its selected item. SemGravar wraps the work so that this does not
    // pass for a choice by the user and overwrite the code in the draft.
    Vinculo->SemGravar([this] {
        PreencherListaCodigos(*CHR_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO",
                              "NTL_DESCRICAO");
        PreencherListaCodigos(*CHR_IDBANCO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
    });
}

// Shows the cheque with this key, or a new one for 0. The steps depend on each other: the draft
// needs its row before the selector and the binding use it, and the lists need their items before
// the editors look up their codes.
void TfrmChqRecebidoCadastro::Abrir(qint64 Codigo) {
    // Restores the flag on exit as well, so an exception during loading does not leave the
    // handlers silenced.
    const QScopedValueRollback<bool> preparando(FPreparando, true);
    CarregarNaturezasBancos(Naturezas, Bancos);
    // For 0 this gives the columns without a row, and the block below appends the new cheque.
    CarregarChequeRecebido(Rascunho, Codigo);
    if (Codigo == 0) {
        const QDate hoje = QDate::currentDate();
        // The interest, discount, nature and history of a new cheque start from the session's
        // financial parameters.
        const framework::TParametroFinanceiro& p = framework::UsuarioSessao().ParamFinanceiro();
        Rascunho.Append();
        const auto v = [this](const char* campo, const QVariant& valor) {
            Rascunho.SetValue(QString::fromLatin1(campo), valor);
        };
        v("CHR_IDCHEQUEREC", 0);
        v("CHR_SITUACAO", QStringLiteral("A"));
        v("CHR_DTEMISSAO", hoje);
        // One calendar month later: 31/01 gives the last day of February.
        v("CHR_DTVENCIMENTO", hoje.addMonths(1));
        v("CHR_DTCADASTRO", QDateTime::currentDateTime());
        v("CHR_VALOR", QVariant::fromValue(Currency()));
        v("CHR_TPJURO", p.JuroTipo);
        v("CHR_TPTAXAJURO", p.JuroTipoTaxa);
        v("CHR_VLRJURO", QVariant::fromValue(p.JuroValor));
        v("CHR_TPDESCONTO", p.DescTipo);
        v("CHR_VLRDESCONTO", QVariant::fromValue(p.DescValor));
        // A parameter of 0 means no default nature. It becomes null, so the list starts empty and
        // the user has to choose.
        v("CHR_IDNATLANCAMENTO", p.Natureza > 0 ? QVariant(p.Natureza) : QVariant());
        v("CHR_HISTORICO", p.Historico);
    }
    Rascunho.First();
    SeletorCliente->Configurar(
        &Rascunho, QStringLiteral("CHR_IDCLIENTE"),
        [](platform::db::MemoryTable& Destino) { CarregarListaClientesTitulos(Destino, false); },
        [this](QObject*) { CalcularRascunho(); });
    SeletorCliente->AtualizarExibicao();
    PreencherCatalogos();
    Vinculo->Exibir();
    // Band and notes are outside Vinculo, so Exibir does not fill them.
    CHR_CMC7->setText(VariantParaTexto(Rascunho.Value(QStringLiteral("CHR_CMC7"))));
    CHR_OBSERVACAO->setPlainText(
        VariantParaTexto(Rascunho.Value(QStringLiteral("CHR_OBSERVACAO"))));
    CHR_DTCADASTRO->setText(TextoMomento(Rascunho.Value(QStringLiteral("CHR_DTCADASTRO"))));
    CHR_DTQUITACAO->setText(TextoMomento(Rascunho.Value(QStringLiteral("CHR_DTQUITACAO"))));
    // Called directly, so that the number formats match the loaded types even though nobody has
    // changed them.
    CHR_TPJUROPropertiesChange();
    CHR_TPDESCONTOPropertiesChange();
    const bool aberto = Editavel();
    // A cheque that is no longer open is shown with the tab disabled. SalvarRascunho tests this
    // same state, so the two must stay in step.
    tbsDados->setEnabled(aberto);
    // The uncertain-save flag is not cleared here: opening a cheque again in this form keeps the
    // confirm button off.
    btConfirma->setEnabled(aberto && !FGravacaoIncerta);
    DefinirTitulo(QStringLiteral("Cheque recebido"), Codigo != 0);
    lbCodigo->setText(Codigo != 0 ? QString::number(Codigo) : QString());
    // Ended here and not left to the rollback, because CalcularRascunho returns at once while the
    // flag is set.
    FPreparando = false;
    CalcularRascunho();
    AtualizarAcoesCatalogo();
}

// Recalculates interest, discount and total for the current row. The draft gets the amounts as
// calculated and the labels show two decimals. A failure becomes a message, so an edit does not
// end in an exception, and the labels keep their last text.
void TfrmChqRecebidoCadastro::CalcularRascunho() {
    if (FPreparando || Rascunho.RecNo() < 0)
        return;
    try {
        const TCamposCalculadosCheque c = CalcularCamposCheque(Rascunho, Rascunho.RecNo());
        Rascunho.SetValue(QStringLiteral("calc_VlrJuros"), QVariant::fromValue(c.Juros));
        Rascunho.SetValue(QStringLiteral("calc_VlrDescontos"), QVariant::fromValue(c.Descontos));
        Rascunho.SetValue(QStringLiteral("calc_VlrTotal"), QVariant::fromValue(c.Total));
        calc_VlrJuros->setText(c.Juros.ToString(2));
        calc_VlrDescontos->setText(c.Descontos.ToString(2));
        calc_VlrTotal->setText(c.Total.ToString(2));
    } catch (const std::exception& e) {
        ExibirMensagem(platform::db::ErrorText(e));
    }
}

// Converts the row to the typed draft that the save takes. It reads Rascunho and not the editors,
// so a change that has not reached the table is not saved.
TRascunhoChequeRecebido TfrmChqRecebidoCadastro::LerRascunho() const {
    const auto v = [this](const char* campo) { return Rascunho.Value(QString::fromLatin1(campo)); };
    // Drops the time of day. A missing date becomes an invalid QDate, which the save reports as a
    // missing field for issue and due date and accepts for the discount date.
    const auto dia = [&v](const char* campo) {
        const QDateTime d = VariantParaData(v(campo));
        return d.isValid() ? d.date() : QDate();
    };
    TRascunhoChequeRecebido r;
    r.Codigo = v("CHR_IDCHEQUEREC").toLongLong();
    r.Cliente = framework::VariantParaInteiro(v("CHR_IDCLIENTE"));
    r.Natureza = framework::VariantParaInteiro(v("CHR_IDNATLANCAMENTO"));
    r.Banco = framework::VariantParaInteiro(v("CHR_IDBANCO"));
    r.Agencia = VariantParaTexto(v("CHR_AGENCIA"));
    r.Conta = VariantParaTexto(v("CHR_CONTA"));
    r.Numero = VariantParaTexto(v("CHR_NUMCHEQUE"));
    r.CMC7 = VariantParaTexto(v("CHR_CMC7"));
    r.Historico = VariantParaTexto(v("CHR_HISTORICO"));
    r.Observacao = VariantParaTexto(v("CHR_OBSERVACAO"));
    r.Emissao = dia("CHR_DTEMISSAO");
    r.Vencimento = dia("CHR_DTVENCIMENTO");
    r.VencimentoDesconto = dia("CHR_DTVENCDESCONTO");
    r.Valor = VariantParaMoeda(v("CHR_VALOR"));
    r.Juros = VariantParaMoeda(v("CHR_VLRJURO"));
    r.Desconto = VariantParaMoeda(v("CHR_VLRDESCONTO"));
    r.TipoJuros = VariantParaTexto(v("CHR_TPJURO"));
    r.TaxaJuros = VariantParaTexto(v("CHR_TPTAXAJURO"));
    r.TipoDesconto = VariantParaTexto(v("CHR_TPDESCONTO"));
    return r;
}

// Returns true once the cheque is stored, with its key in FCodigoGravado. Failed checks and other
// database errors are not caught here and go on to the caller.
bool TfrmChqRecebidoCadastro::SalvarRascunho() {
    if (FGravacaoIncerta || !tbsDados->isEnabled())
        return false;
    const TRascunhoChequeRecebido r = LerRascunho();
    try {
        // The persistence object lives for this one save: a fresh one comes from the factory if it
        // is set, otherwise from the database class.
        std::unique_ptr<IPersistenciaChequeRecebido> p =
            Persistencia() ? Persistencia()() : std::make_unique<TFichaChequeRecebidoFireDAC>();
        FCodigoGravado = GravarChequeRecebido(*p, r);
    } catch (const EGravacaoChequeIndeterminada& e) {
        // The commit may have reached the database even though its answer did not. Another attempt
        // could store or change the cheque a second time, so saving stays blocked from here on.
        FGravacaoIncerta = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    return true;
}

// Compares with the issue date in the editor. With an issue on 31/01, 30/01 is refused and 31/01
// accepted. An empty date passes here, since the save itself reports missing dates.
QString TfrmChqRecebidoCadastro::CHR_DTVENCIMENTOPropertiesValidate(const QDate& Data) const {
    const QDate emissao = CHR_DTEMISSAO->Data();
    if (Data.isValid() && emissao.isValid() && Data < emissao)
        return kMsgVencimentoMenorEmissao;
    return {};
}

// Accepts a date from the issue to the due date, both included. Without a due date nothing is
// checked, and without an issue date just the upper limit applies.
QString TfrmChqRecebidoCadastro::CHR_DTVENCDESCONTOPropertiesValidate(const QDate& Data) const {
    const QDate vencimento = CHR_DTVENCIMENTO->Data();
    const QDate emissao = CHR_DTEMISSAO->Data();
    if (!Data.isValid() || !vencimento.isValid())
        return {};
    if (Data > vencimento || (emissao.isValid() && Data < emissao))
        return kMsgVencimentoDescontoForaJanela;
    return {};
}

// Does more than check: a valid band also fills bank, branch, account and number in the draft. It
// returns the message for a refused band, or an empty text.
QString TfrmChqRecebidoCadastro::CHR_CMC7PropertiesValidate(const QString& Texto) {
    QString digitos = Texto;
    // Removes the mask's separators and blanks, so an untouched field counts as empty.
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const bool editavel = !FPreparando && Editavel();
    // Clearing the band is allowed and leaves the bank, branch, account and number already in the
    // draft.
    if (digitos.isEmpty()) {
        if (editavel)
            Gravar(QStringLiteral("CHR_CMC7"), QString());
        return {};
    }
    platform::fxutil::TCMC7 c;
    // Both refusals return before anything is written, so a mistyped band leaves the draft as it
    // was.
    switch (platform::fxutil::LerCMC7(digitos, &c)) {
        case platform::fxutil::TResultadoCMC7::QuantidadeInvalida:
            return kMsgCMC7Invalido;
        case platform::fxutil::TResultadoCMC7::DigitoInvalido:
            return kMsgCMC7DigitoInvalido;
        case platform::fxutil::TResultadoCMC7::Valido:
            break;
    }
    if (!editavel)
        return {};
    bool numerico = false;
    // The bank is stored as a number: "001" becomes 1. A bank that is not numeric becomes 0, which
    // the save refuses as missing.
    const int banco = c.Banco.toInt(&numerico);
    Gravar(QStringLiteral("CHR_CMC7"), c.Banda);
    Gravar(QStringLiteral("CHR_IDBANCO"), numerico ? banco : 0);
    Gravar(QStringLiteral("CHR_AGENCIA"), c.Agencia);
    Gravar(QStringLiteral("CHR_CONTA"), c.Conta);
    Gravar(QStringLiteral("CHR_NUMCHEQUE"), c.Numero);
    // The values went straight into the draft, so the editors have to be refreshed from it, and
    // the edit button has to follow the new bank.
    Vinculo->Exibir();
    AtualizarAcoesCatalogo();
    // The band has supplied the cheque's identification, so typing goes on at the customer,
    // provided that field can take the focus.
    if (SeletorCliente->Combo->isEnabled() && SeletorCliente->isVisible())
        SeletorCliente->Combo->setFocus();
    return {};
}

// A new issue date replaces the due date, including one typed by hand, with the same day a month
// later: 31/03 gives 30/04. An empty issue date leaves the due date alone.
void TfrmChqRecebidoCadastro::CHR_DTEMISSAOPropertiesEditValueChanged() {
    if (FPreparando || !Editavel())
        return;
    const QDate emissao = VariantParaData(Rascunho.Value(QStringLiteral("CHR_DTEMISSAO"))).date();
    if (emissao.isValid()) {
        Rascunho.SetValue(QStringLiteral("CHR_DTVENCIMENTO"), emissao.addMonths(1));
        // Redraws this one editor, as the draft was changed behind it.
        Vinculo->Exibir(QStringLiteral("CHR_DTVENCIMENTO"));
    }
}

// The same number is read as a percentage or as money depending on the type, so the format and the
// tooltip follow it. The stored value does not change.
void TfrmChqRecebidoCadastro::CHR_TPJUROPropertiesChange() {
    const bool p = CHR_TPJURO->Valor() == QLatin1String("P");
    CHR_VLRJURO->setProperty("formato", p ? QStringLiteral(",#0.00%") : QStringLiteral(",#0.00"));
    CHR_VLRJURO->setToolTip(p ? QStringLiteral("%") : QString());
}

void TfrmChqRecebidoCadastro::CHR_TPDESCONTOPropertiesChange() {
    const bool p = CHR_TPDESCONTO->Valor() == QLatin1String("P");
    CHR_VLRDESCONTO->setProperty("formato",
                                 p ? QStringLiteral(",#0.00%") : QStringLiteral(",#0.00"));
    CHR_VLRDESCONTO->setToolTip(p ? QStringLiteral("%") : QString());
}

// Leads from the discount amount to its last day, if that editor can take the focus.
void TfrmChqRecebidoCadastro::CHR_VLRDESCONTOExit() {
    if (CHR_DTVENCDESCONTO->isEnabled() && CHR_DTVENCDESCONTO->isVisible())
        CHR_DTVENCDESCONTO->setFocus();
}

// Other tabs may have added customers, banks or natures meanwhile, so the lists are read again.
// The two parts have separate handlers: if the customers cannot be read, banks and natures are
// still refreshed.
void TfrmChqRecebidoCadastro::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    try {
        SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
    try {
        CarregarNaturezasBancos(Naturezas, Bancos);
        // The lists are refilled before the buttons are updated, as the edit button depends on the
        // bank selected in them.
        PreencherCatalogos();
        AtualizarAcoesCatalogo();
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

// Drops down the list itself; no search window opens. A widget that is not a combo box, or one
// that is disabled or hidden, is ignored.
void TfrmChqRecebidoCadastro::BuscarCatalogo(QWidget* Lista) {
    auto* combo = qobject_cast<QComboBox*>(Lista);
    if (!combo || !combo->isEnabled() || !combo->isVisible())
        return;
    combo->setFocus();
    combo->showPopup();
}

// Opens the bank form through the menu entry. A null key starts a new bank; for editing, nothing
// happens until a bank is chosen. The new or changed bank appears in the list when this tab is
// activated again.
void TfrmChqRecebidoCadastro::AbrirCadastroCatalogo(bool Novo) {
    if (Novo)
        TfrmBancoManutencaoAba::AbrirRegistroPeloMenu<TfrmBancoManutencaoAba>(
            window(), kMenuCadastroBanco, QVariant());
    else if (CHR_IDBANCO->CodigoInteiro() > 0)
        TfrmBancoManutencaoAba::AbrirRegistroPeloMenu<TfrmBancoManutencaoAba>(
            window(), kMenuCadastroBanco, CHR_IDBANCO->CodigoInteiro());
}

void TfrmChqRecebidoCadastro::AtualizarAcoesCatalogo() {
    framework::TPermissoesCadastroSimples p;
    // Required by the call below; the export right has no use on this form.
    bool exportar = false;
    const bool achou = PermissoesBanco()
                           ? PermissoesBanco()(p)
                           : framework::PermissoesMenuUsuario(kMenuCadastroBanco, p, exportar);
    // Without an entry for the user the rights are emptied, whatever the call may have left in
    // them, and both buttons go off.
    if (!achou)
        p = {};
    btIncluirBanco->setEnabled(p.Contem(framework::TAcaoCadastroSimples::csIncluir));
    // Editing takes the right and also a chosen bank, which is why this runs again whenever the
    // bank changes.
    btEditarBanco->setEnabled(p.Contem(framework::TAcaoCadastroSimples::csEditar) &&
                              CHR_IDBANCO->CodigoInteiro() > 0);
}

}  // namespace finance
