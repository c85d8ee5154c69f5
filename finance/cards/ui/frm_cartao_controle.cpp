/*
 * Builds the tabs that work on card receivables: one creates or edits an entry, one settles a
 * single entry and one settles several together. The editor and the single settlement share one
 * block of fields, which is built first and later filled from the table holding the entry. In each
 * tab, Abrir must run before the confirming method, because it loads the data and keeps the codes
 * sent to the store functions. A store exception that reports an unknown outcome locks the tab
 * against a second attempt, while other exceptions pass to the caller.
 */
#include "finance/cards/ui/frm_cartao_controle.h"

#include "finance/cards/store/controle_cartao.h"
#include "finance/cards/store/liquidacao_cartao.h"
#include "finance/cards/ui/frm_configura_cartao.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// With limite at 0 the field keeps Qt's own maximum length, which suits the read-only fields that
// are filled by code.
QLineEdit* Texto(QWidget* pai, const char* nome, int limite = 0) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (limite > 0)
        e->setMaxLength(limite);
    return e;
}

// The stretch at the end takes the spare width, so the items stay packed at the left; the zero
// margins keep them aligned with fields placed directly in a grid cell.
QWidget* Linha(QWidget* pai, std::initializer_list<QWidget*> itens) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens)
        l->addWidget(i);
    l->addStretch();
    return w;
}

// A value that gives no valid date becomes empty text. Exibir relies on this when it tests the
// cancellation text before adding the time.
QString TextoData(const QVariant& v) {
    const QDateTime d = VariantParaData(v);
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// toInt gives 0 for empty text, so a cleared ECF or coupon field is saved as 0, the same value a
// new entry starts with.
int Inteiro(const QLineEdit* e) {
    return e->text().trimmed().toInt();
}

}  // namespace

// The comparison is exact and case-sensitive, so "a" comes back as "a". The tabs decide whether an
// entry is open from the stored letter, not from this caption.
QString ExibirSituacaoCartao(const QString& Situacao) {
    if (Situacao == QLatin1String("A"))
        return QStringLiteral("Aberto");
    if (Situacao == QLatin1String("L"))
        return QStringLiteral("Liquidado");
    if (Situacao == QLatin1String("C"))
        return QStringLiteral("Cancelado");
    return Situacao;
}

// ---- The entry's fields ----

void TCamposLancamentoCartao::Montar(QWidget* Pai, bool SomenteLeitura) {
    // A Qt widget holds one layout, so Pai must arrive without one. The field pointers are null
    // until this method has run, which is why it comes before Exibir and before the signals are
    // connected.
    auto* raiz = new QVBoxLayout(Pai);
    auto* grupoCliente = new QGroupBox(QStringLiteral(" Cliente * "), Pai);
    auto* lc = new QHBoxLayout(grupoCliente);
    // 18 characters fit a CNPJ with its punctuation: 14 digits plus 4 separators.
    edCliente = Texto(grupoCliente, "REC_IDCLIENTE", 18);
    edCliente->setFixedWidth(140);
    btProcCliente = new QToolButton(grupoCliente);
    btProcCliente->setObjectName(QStringLiteral("btProcCliente"));
    btProcCliente->setText(QStringLiteral("..."));
    btProcCliente->setToolTip(QStringLiteral("Buscar cliente"));
    btProcCliente->setStatusTip(QStringLiteral("Abre a pesquisa para selecionar cliente."));
    lbNomeCliente = new QLabel(QStringLiteral("..."), grupoCliente);
    lbNomeCliente->setObjectName(QStringLiteral("lbNomeCliente"));
    lc->addWidget(edCliente);
    lc->addWidget(btProcCliente);
    lc->addWidget(lbNomeCliente, 1);
    raiz->addWidget(grupoCliente);

    auto* grupo = new QGroupBox(QStringLiteral(" Dados do lançamento "), Pai);
    auto* g = new QGridLayout(grupo);
    edNSU = Texto(grupo, "CTC_NSU", 30);
    cbCartao = new QComboBox(grupo);
    cbCartao->setObjectName(QStringLiteral("CTC_IDCARTAO"));
    cbCartao->setMinimumWidth(260);
    edValor = new registrations::TEditorMoeda(grupo);
    edValor->setObjectName(QStringLiteral("CTC_VALOR"));
    edAutorizacao = Texto(grupo, "CTC_AUTORIZACAO", 30);
    // Read-only in both modes because it joins two stored numbers in one text. The editor saves
    // them from its Lancamento table and does not parse this field.
    edParcelamento = Texto(grupo, "edParcelamento");
    edParcelamento->setReadOnly(true);
    edEcf = Texto(grupo, "CTC_ECFNUMERO", 9);
    // Nine digits reach 999999999, below the 2147483647 limit of a 32-bit int, so Inteiro converts
    // what is typed here without overflow.
    edEcf->setValidator(new QIntValidator(0, 999999999, edEcf));
    edCupom = Texto(grupo, "CTC_ECFCUPOM", 9);
    edCupom->setValidator(new QIntValidator(0, 999999999, edCupom));
    edEmissao = new platform::ui::TEditorData(grupo);
    edEmissao->setObjectName(QStringLiteral("CTC_DTTRANSACAO"));
    edHora = Texto(grupo, "CTC_HRTRANSACAO", 8);
    edHora->setPlaceholderText(QStringLiteral("hh:mm:ss"));
    // Seconds are optional: "14:30" and "14:30:15" are both complete, while "24:00" is refused.
    // SalvarRascunho chooses its parsing format from these same two shapes, so the two places must
    // change together.
    edHora->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?")), edHora));
    edHora->setFixedWidth(90);
    edVencimento = new platform::ui::TEditorData(grupo);
    edVencimento->setObjectName(QStringLiteral("CTC_DTVENCIMENTO"));
    edCancelamento = Texto(grupo, "CTC_DTCANCELAMENTO");
    edCancelamento->setReadOnly(true);
    edLiquidacaoData = Texto(grupo, "CTC_DTLIQUIDACAO");
    edLiquidacaoData->setReadOnly(true);
    lbSituacao = new QLabel(grupo);
    lbSituacao->setObjectName(QStringLiteral("lbSituacao"));
    int l = 0;
    // Each call fills one grid row and then advances l, captured by reference, so the order of the
    // calls is the order on screen. The first label and field take columns 0 and 1, the optional
    // pair columns 2 and 3.
    const auto linha = [&](const QString& rotulo, QWidget* campo, const QString& rotulo2 = {},
                           QWidget* campo2 = nullptr) {
        g->addWidget(new QLabel(rotulo, grupo), l, 0);
        g->addWidget(campo, l, 1);
        if (campo2) {
            g->addWidget(new QLabel(rotulo2, grupo), l, 2);
            g->addWidget(campo2, l, 3);
        }
        ++l;
    };
    linha(QStringLiteral("NSU *"), edNSU, QString::fromUtf8("Cartão *"), cbCartao);
    linha(QStringLiteral("Valor *"), edValor, QString::fromUtf8("Autorização *"), edAutorizacao);
    linha(QStringLiteral("Parcelamento"), edParcelamento, QString::fromUtf8("Número ECF"), edEcf);
    linha(QString::fromUtf8("Número Cupom "), edCupom, QString::fromUtf8("Emissão *"),
          Linha(grupo, {edEmissao, edHora}));
    linha(QStringLiteral("Vencimento *"), edVencimento, QStringLiteral("Cancelamento"),
          edCancelamento);
    linha(QString::fromUtf8("Liquidação"), edLiquidacaoData, QString::fromUtf8("Situação"),
          lbSituacao);
    raiz->addWidget(grupo);
    // Read-only line edits still let their text be selected and copied. A QComboBox has no such
    // mode, so it is disabled instead, and hiding the search button removes the other way of
    // changing the customer.
    if (SomenteLeitura) {
        for (QLineEdit* e : {edCliente, edNSU, edAutorizacao, edEcf, edCupom, edHora})
            e->setReadOnly(true);
        edValor->setReadOnly(true);
        cbCartao->setEnabled(false);
        edEmissao->setEnabled(false);
        edVencimento->setEnabled(false);
        btProcCliente->setVisible(false);
    }
}

// Reads the current record of t, so the caller must have placed the table on the entry. It can run
// again on the same fields, since the card list is cleared and rebuilt.
void TCamposLancamentoCartao::Exibir(const platform::db::MemoryTable& t,
                                     const platform::db::MemoryTable& Cartoes) {
    cbCartao->clear();
    // The blank item carries 0, so currentData().toInt() gives 0 when no card is chosen. It is
    // also the fallback for a card missing from the list.
    cbCartao->addItem(QString(), 0);
    const int codigo = Cartoes.FieldIndex(QStringLiteral("CRT_IDCARTAO"));
    const int descricao = Cartoes.FieldIndex(QStringLiteral("CRT_DESCRICAO"));
    const int financeira = Cartoes.FieldIndex(QStringLiteral("FINANCEIRA"));
    for (int i = 0; i < Cartoes.RecordCount(); ++i) {
        QString texto = Cartoes.ValueAt(i, descricao).toString().trimmed();
        const QString f = Cartoes.ValueAt(i, financeira).toString().trimmed();
        if (!f.isEmpty())
            texto += QStringLiteral(" - ") + f;
        cbCartao->addItem(texto, Cartoes.ValueAt(i, codigo));
    }
    const auto v = [&t](const char* c) { return t.Value(QString::fromLatin1(c)); };
    const int cliente = v("CTC_IDCLIENTE").toInt();
    edCliente->setText(cliente > 0 ? QString::number(cliente) : QString());
    edNSU->setText(VariantParaTexto(v("CTC_NSU")));
    // findData returns -1 when the entry's card is not in Cartoes, and the next line turns that
    // into index 0, the blank item.
    const int cartao = cbCartao->findData(v("CTC_IDCARTAO").toInt());
    cbCartao->setCurrentIndex(cartao < 0 ? 0 : cartao);
    edValor->DefinirValor(VariantParaMoeda(v("CTC_VALOR")));
    edAutorizacao->setText(VariantParaTexto(v("CTC_AUTORIZACAO")));
    // Instalment 3 of 12 reads "3/12" here, without the zero padding that the list uses for the
    // same pair ("03/12").
    edParcelamento->setText(QStringLiteral("%1/%2")
                                .arg(v("CTC_PARCNUMERO").toInt())
                                .arg(v("CTC_PARCQUANTIDADE").toInt()));
    edEcf->setText(QString::number(v("CTC_ECFNUMERO").toInt()));
    edCupom->setText(QString::number(v("CTC_ECFCUPOM").toInt()));
    const QDateTime emissao = VariantParaData(v("CTC_DTTRANSACAO"));
    edEmissao->DefinirData(emissao.isValid() ? emissao.date() : QDate());
    const QVariant hora = v("CTC_HRTRANSACAO");
    edHora->setText(hora.isNull() ? QString() : hora.toTime().toString(QStringLiteral("HH:mm:ss")));
    const QDateTime vencimento = VariantParaData(v("CTC_DTVENCIMENTO"));
    edVencimento->DefinirData(vencimento.isValid() ? vencimento.date() : QDate());
    // The time is added only when both date and time are stored; a time without its date shows
    // nothing.
    QString cancelamento = TextoData(v("CTC_DTCANCELAMENTO"));
    if (!cancelamento.isEmpty() && !v("CTC_HRCANCELAMENTO").isNull())
        cancelamento += QLatin1Char(' ') +
                        v("CTC_HRCANCELAMENTO").toTime().toString(QStringLiteral("HH:mm:ss"));
    edCancelamento->setText(cancelamento);
    edLiquidacaoData->setText(TextoData(v("CTC_DTLIQUIDACAO")));
    lbSituacao->setText(ExibirSituacaoCartao(VariantParaTexto(v("CTC_SITUACAO"))));
    // The lookup uses the text placed in edCliente above, so it has to come after that line.
    // Without a positive code, as for an entry with no customer yet, the label shows "...".
    const TClienteCartao c = LocalizarClienteCartao(edCliente->text());
    lbNomeCliente->setText(c.Encontrado && c.Codigo > 0 ? c.Nome : QStringLiteral("..."));
}

// ---- Editor ----

TfrmCartaoControleCadastro::TfrmCartaoControleCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoControleCadastro"));
    SetTudoMaisculo(false);
    Campos.Montar(tbsDados, false);
    btConfirma->setText(QStringLiteral("Salvar"));
    // editingFinished comes on Enter or when the field loses focus, not on each key, so one edit
    // costs one lookup. The result is ignored here because the method itself shows the message and
    // returns the focus.
    connect(Campos.edCliente, &QLineEdit::editingFinished, this,
            [this] { REC_IDCLIENTEPropertiesValidate(); });
    connect(Campos.btProcCliente, &QToolButton::clicked, this, [this] { btProcClienteClick(); });
}

// Codigo 0 starts a new entry and any other value opens a stored one. The cards are loaded before
// Exibir, which builds the combo from them.
void TfrmCartaoControleCadastro::Abrir(qint64 Codigo) {
    CarregarCartoesControle(Cartoes);
    CarregarLancamentoCartao(Lancamento, Codigo);
    if (Codigo == 0) {
        // The load above also runs for code 0, and the new record is appended to the table it
        // prepared. Situation "A" lets the new entry pass the open check further down; without it
        // the tab would open disabled.
        const TRascunhoControleCartao novo = NovoRascunhoControleCartao();
        Lancamento.Append();
        Lancamento.SetValue(QStringLiteral("CTC_IDCARTAOCONTROLE"), 0);
        Lancamento.SetValue(QStringLiteral("CTC_SITUACAO"), QStringLiteral("A"));
        Lancamento.SetValue(QStringLiteral("CTC_PARCNUMERO"), novo.Parcela);
        Lancamento.SetValue(QStringLiteral("CTC_PARCQUANTIDADE"), novo.Parcelas);
        Lancamento.SetValue(QStringLiteral("CTC_ECFNUMERO"), 0);
        Lancamento.SetValue(QStringLiteral("CTC_ECFCUPOM"), 0);
    }
    Lancamento.First();
    Campos.Exibir(Lancamento, Cartoes);
    // FCliente holds the code that will be saved, whatever text is on screen. It is 0 for a new
    // entry.
    FCliente = Lancamento.Value(QStringLiteral("CTC_IDCLIENTE")).toInt();
    const bool aberto =
        VariantParaTexto(Lancamento.Value(QStringLiteral("CTC_SITUACAO"))) == QLatin1String("A");
    // An entry that is not open can still be read, but its fields and the confirm button are off.
    // SalvarRascunho tests the same enabled state, so a direct call does not save it either.
    tbsDados->setEnabled(aberto);
    btConfirma->setEnabled(aberto);
    DefinirTitulo(QString::fromUtf8("Lançamento de cartão"), Codigo != 0);
    lbCodigo->setText(Codigo != 0 ? QString::number(Codigo) : QString());
}

// When nothing is found FCliente keeps its former value, so a caller about to save must respect
// the false result, as SalvarRascunho does.
bool TfrmCartaoControleCadastro::REC_IDCLIENTEPropertiesValidate() {
    const TClienteCartao c = LocalizarClienteCartao(Campos.edCliente->text());
    Campos.lbNomeCliente->setText(c.Encontrado ? c.Nome : QString());
    if (!c.Encontrado) {
        ExibirMensagem(QString::fromUtf8("Código do cliente não encontrado."));
        Campos.edCliente->setFocus();
        return false;
    }
    ExibirMensagem(QString());
    // A found result with code 0 also passes: FCliente becomes 0, the field is emptied and the
    // method returns true.
    FCliente = c.Codigo;
    // A CPF/CNPJ typed becomes the customer's code.
    Campos.edCliente->setText(c.Codigo > 0 ? QString::number(c.Codigo) : QString());
    return true;
}

void TfrmCartaoControleCadastro::btProcClienteClick() {
    // Zero or less means no customer was picked, and the present one stays. Otherwise code, text
    // and name are set here together, because setText does not emit editingFinished and the
    // validation would not run.
    const int codigo = registrations::TfrmClienteBusca::Pesquisar();
    if (codigo <= 0)
        return;
    const TClienteCartao c = LocalizarClienteCartao(QString::number(codigo));
    if (!c.Encontrado)
        return;
    FCliente = c.Codigo;
    Campos.edCliente->setText(QString::number(c.Codigo));
    Campos.lbNomeCliente->setText(c.Nome);
}

bool TfrmCartaoControleCadastro::SalvarRascunho() {
    if (FGravacaoIncerta || !tbsDados->isEnabled())
        return false;
    // Validates again because saving may start while the customer field still has the focus;
    // FCliente would then hold the earlier customer.
    if (!REC_IDCLIENTEPropertiesValidate())
        return false;
    // Starts from the default draft, so values this tab does not set keep their defaults. The
    // entry's code and instalments come from Lancamento, as no editable control holds them.
    TRascunhoControleCartao r = NovoRascunhoControleCartao();
    r.Codigo = Lancamento.Value(QStringLiteral("CTC_IDCARTAOCONTROLE")).toLongLong();
    r.Cartao = Campos.cbCartao->currentData().toInt();
    r.Cliente = FCliente;
    r.Parcela = Lancamento.Value(QStringLiteral("CTC_PARCNUMERO")).toInt();
    r.Parcelas = Lancamento.Value(QStringLiteral("CTC_PARCQUANTIDADE")).toInt();
    r.Ecf = Inteiro(Campos.edEcf);
    r.Cupom = Inteiro(Campos.edCupom);
    r.NSU = Campos.edNSU->text();
    r.Autorizacao = Campos.edAutorizacao->text();
    r.Transacao = Campos.edEmissao->Data();
    const QString hora = Campos.edHora->text().trimmed();
    // The length picks the format: "14:30" has 5 characters and is read as HH:mm, "14:30:15" has 8
    // and includes seconds. Empty text gives an invalid time, so HoraInformada becomes false.
    r.Hora = QTime::fromString(
        hora, hora.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    r.HoraInformada = r.Hora.isValid();
    r.Vencimento = Campos.edVencimento->Data();
    r.Valor = Campos.edValor->Valor();
    try {
        TFichaControleCartaoFireDAC ficha;
        FCodigoGravado = GravarControleCartao(ficha, r);
    } catch (const EGravacaoControleCartaoIndeterminada& e) {
        // The entry may already have been written, and a second attempt could record it twice. The
        // flag stops later calls at the top of the method, and nothing in this class clears it.
        // Other exceptions leave the tab usable for another attempt.
        FGravacaoIncerta = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    return true;
}

// ---- The liquidation's nature and account ----

namespace {

// The pointers are references, so the widgets created here land in the caller's members. Both
// combos stay empty until PrepararNaturezasContas runs in Abrir.
void MontarBaixa(QWidget* Pai, QFormLayout* f, platform::ui::TEditorData*& Data,
                 QComboBox*& Natureza, QComboBox*& Banco) {
    Data = new platform::ui::TEditorData(Pai);
    Data->setObjectName(QStringLiteral("edDataLiquidacao"));
    Natureza = new QComboBox(Pai);
    Natureza->setObjectName(QStringLiteral("cbxNatureza"));
    Natureza->setMinimumWidth(260);
    auto* grupo = new QGroupBox(QString::fromUtf8("Banco Crédito"), Pai);
    auto* l = new QVBoxLayout(grupo);
    Banco = new QComboBox(grupo);
    Banco->setObjectName(QStringLiteral("lcbBanco"));
    Banco->setMinimumWidth(320);
    l->addWidget(Banco);
    f->addRow(QString::fromUtf8("Data Liquidação"), Data);
    f->addRow(QString::fromUtf8("Natureza :"), Natureza);
    f->addRow(grupo);
}

}  // namespace

TfrmCartaoControleLiquidacao::TfrmCartaoControleLiquidacao(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoControleLiquidacao"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    // Montar installs a layout on the widget it receives, and tbsDados already has raiz, so the
    // shared fields need a widget of their own.
    auto* campos = new QWidget(tbsDados);
    Campos.Montar(campos, true);
    raiz->addWidget(campos);
    auto* baixa = new QWidget(tbsDados);
    auto* f = new QFormLayout(baixa);
    MontarBaixa(baixa, f, edDataLiquidacao, cbxNatureza, lcbBanco);
    raiz->addWidget(baixa);
}

void TfrmCartaoControleLiquidacao::Abrir(qint64 Codigo) {
    FCodigo = Codigo;
    CarregarCartoesControle(Cartoes);
    CarregarLancamentoCartao(Lancamento, Codigo);
    PrepararNaturezasContas(Naturezas, *cbxNatureza, *lcbBanco);
    // The entry may have been settled or cancelled since the list was read, so its situation is
    // checked on the freshly loaded record. The exception leaves before the fields are filled.
    if (VariantParaTexto(Lancamento.Value(QStringLiteral("CTC_SITUACAO"))) != QLatin1String("A"))
        throw platform::db::DbError(
            QString::fromUtf8("Lançamento de cartão indisponível para liquidação."));
    Campos.Exibir(Lancamento, Cartoes);
    edDataLiquidacao->DefinirData(QDate::currentDate());
    DefinirTitulo(QStringLiteral("Liquidar cartão"), true);
    lbCodigo->setText(QString::number(Codigo));
}

// True lets the caller close the tab and reload the list; false keeps it open.
bool TfrmCartaoControleLiquidacao::Confirmar() {
    if (FLiquidacaoIncerta)
        return false;
    try {
        TLiquidacaoCartaoFireDAC liquidacao;
        // The bank goes before the nature and both are plain ints, so swapping them would still
        // compile. A combo with nothing selected sends 0. The true flag is what sets this call
        // apart from the batch, which passes false.
        LiquidarLancamentosCartao(liquidacao, {FCodigo}, lcbBanco->currentData().toInt(),
                                  cbxNatureza->currentData().toInt(), true,
                                  framework::UsuarioSessao().Codigo(), edDataLiquidacao->Data());
    } catch (const ELiquidacaoCartaoIndeterminada& e) {
        // The settlement may already be in the database, so a retry could post it again; the tab
        // stays locked from here on.
        FLiquidacaoIncerta = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    return true;
}

TfrmCartaoLiquidacaoML::TfrmCartaoLiquidacaoML(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoLiquidacaoML"));
    setWindowTitle(QString::fromUtf8("Liquidação em lote"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* grupo = new QGroupBox(QStringLiteral(" Dados do lançamento "), tbsDados);
    auto* f = new QFormLayout(grupo);
    edValorTotal = Texto(grupo, "edValorTotal");
    edValorTotal->setReadOnly(true);
    edValorTotal->setFixedWidth(140);
    f->addRow(QStringLiteral("Valor Total"), edValorTotal);
    MontarBaixa(grupo, f, edDataLiquidacao, cbxNatureza, lcbBanco);
    raiz->addWidget(grupo);
}

// Copies the codes, so changing the selection in the list afterwards does not alter what will be
// settled.
void TfrmCartaoLiquidacaoML::Abrir(const QVector<qint64>& Codigos) {
    FCodigos = Codigos;
    PrepararNaturezasContas(Naturezas, *cbxNatureza, *lcbBanco);
    // The total is there for the user to check: Confirmar sends the codes and no amount.
    edValorTotal->setText(SomarLancamentosAbertos(Codigos).ToString(2));
    edDataLiquidacao->DefinirData(QDate::currentDate());
    DefinirTitulo(QStringLiteral("Liquidar cartões"), false);
}

// The codes go in a single call, so an unknown outcome concerns the whole batch and locks the tab
// for all of them.
bool TfrmCartaoLiquidacaoML::Confirmar() {
    if (FLiquidacaoIncerta)
        return false;
    try {
        TLiquidacaoCartaoFireDAC liquidacao;
        // The batch history names each card by its code.
        LiquidarLancamentosCartao(liquidacao, FCodigos, lcbBanco->currentData().toInt(),
                                  cbxNatureza->currentData().toInt(), false,
                                  framework::UsuarioSessao().Codigo(), edDataLiquidacao->Data());
    } catch (const ELiquidacaoCartaoIndeterminada& e) {
        FLiquidacaoIncerta = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    return true;
}

// ---- The window ----

}  // namespace finance
