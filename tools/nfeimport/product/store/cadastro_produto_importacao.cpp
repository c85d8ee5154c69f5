/*
 * Fills a product record from an imported invoice line, checks it and saves it through a product
 * session. PrepararCadastro opens an empty record and PrepararAlteracao an existing one; both pass
 * through Atribuir, which copies the line's values. Confirmar then applies the checks, saves and
 * fills retorno_, while Cancelar replaces the session. The field values live in the session, so
 * the checks read what it holds at that moment, including edits made after the preparation. A
 * Preparar call has to come before Confirmar.
 */
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/fxutil/texto.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/note/core/utilitarios_importacao.h"

#include <QDateTime>
#include <QHash>

namespace tools::nfeimport {

using platform::base::Currency;
using platform::db::DbError;
using products::TDetalheProduto;
namespace t = textos_cadastro_produto;
namespace m = mensagens_dtm;

namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Amounts enter the session as Currency inside a QVariant, not as double; Numero is the way back.
QVariant Moeda(double valor) {
    return QVariant::fromValue(Currency::FromDoubleBankers(valor));
}

double Numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().ToDouble();
    return v.toDouble();
}

// Null, empty and blank values all come out as an empty string, so one isEmpty covers the three.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// How a required field is checked: not null, 0 or more, more than 0, or a text not blank.
enum class TRegra { NaoNulo, ZeroOuMais, MaiorQueZero, Texto };

// One row of the required list. The label is what the user sees in the message; it has accents and
// is therefore read as UTF-8, while the column name is plain Latin-1.
struct TCampoObrigatorio {
    const char* campo;
    const char* rotulo;
    TRegra regra;
};

// The fifteen fields the first save of a new product leaves unchecked, then the flags that
// are always required.
const TCampoObrigatorio kObrigatorios[] = {
    {"PROD_DESCRICAO", "Descrição", TRegra::Texto},
    {"PROD_IDDEPARTAMENTO", "Departamento", TRegra::MaiorQueZero},
    {"PROD_IDSECAO", "Seção", TRegra::MaiorQueZero},
    {"PROD_IDMARCA", "Marca do Produto", TRegra::MaiorQueZero},
    {"PROD_IDUNIDADE", "Unidade", TRegra::Texto},
    {"PROD_VLRCOMPRA", "Valor Compra", TRegra::MaiorQueZero},
    {"PROD_VLRUNITARIO", "Valor Venda", TRegra::ZeroOuMais},
    {"PROD_CFOP", "CFOP Saída", TRegra::MaiorQueZero},
    {"PROD_IDCSTA", "Origem", TRegra::NaoNulo},
    {"PROD_TIPOITEM", "Tipo de item", TRegra::Texto},
    {"PROD_IDSITTRIBUTARIA", "Situação tributária", TRegra::Texto},
    {"PROD_IDCSTB", "CST", TRegra::Texto},
    {"PROD_ICMS", "Alíquota", TRegra::NaoNulo},
    {"PROD_BASEICMS", "Base Cálculo", TRegra::NaoNulo},
    {"PROD_CODNCM", "NCM", TRegra::Texto},
    {"PROD_ATIVO", "CADASTRO ATIVO", TRegra::Texto},
    {"PROD_UTILIZA3DECIMAIS", "Utilizar 3 decimais", TRegra::Texto},
    {"PROD_INCIDEPIS", "Incide PIS", TRegra::Texto},
    {"PROD_INCIDECOFINS", "Incide COFINS", TRegra::Texto},
    {"PROD_FAVORITO", "Favorito", TRegra::Texto},
    {"PROD_IMPRIMECOZINHA", "Imprime na cozinha", TRegra::Texto},
    {"PROD_IMPRIMECOPA", "Imprime na copa", TRegra::Texto},
    {"PROD_PERMITE_KIT", "Permite montagem de KIT", TRegra::Texto},
};

// Throws DbError at the first broken rule. The null tests can't be dropped from the numeric cases:
// Numero turns null into 0, which ZeroOuMais would accept. NaoNulo lets a 0 through, so a zero
// rate counts as filled in.
void Verificar(const QVariant& v, const QString& rotulo, TRegra regra) {
    switch (regra) {
        case TRegra::NaoNulo:
            if (v.isNull())
                throw DbError(m::kCampoObrigatorio.arg(rotulo));
            break;
        case TRegra::ZeroOuMais:
            if (v.isNull() || Numero(v) < 0)
                throw DbError(m::kCampoMaiorOuIgualZero.arg(rotulo));
            break;
        case TRegra::MaiorQueZero:
            if (v.isNull() || Numero(v) <= 0)
                throw DbError(m::kCampoMaiorQueZero.arg(rotulo));
            break;
        case TRegra::Texto:
            if (Texto(v).isEmpty())
                throw DbError(m::kCampoObrigatorio.arg(rotulo));
            break;
    }
}

}  // namespace

// Spreads a line total over its units: 10 over 4 units gives 2.50. A quantity of 0 gives 0 instead
// of a division by zero.
QVariant ValorPorUnidade(double total, double quantidade) {
    return Moeda(quantidade == 0 ? 0.0 : total / quantidade);
}

// The session receives the address of componentes_, not its rows; Atribuir fills that table later.
// Whatever is configured here belongs to the session, so Cancelar has to repeat it on the new one.
TCadastroProdutoImportacao::TCadastroProdutoImportacao(const QString& definicao)
    : definicao_(definicao), sessao_(products::CriarSessaoProduto(definicao)) {
    sessao_->DefinirRegrasDoChamador(true);
    sessao_->ConfigurarProdutosComponentes(&componentes_);
}

TCadastroProdutoImportacao::~TCadastroProdutoImportacao() = default;

// The value leaves the lambda through r, captured by reference, so this relies on PrepararFicha
// running the lambda before it returns.
QVariant TCadastroProdutoImportacao::Escalar(const QString& sql, const QVariantList& valores) {
    QVariant r;
    sessao_->PrepararFicha([&](platform::db::Connection& c) { r = c.ExecScalar(sql, valores); });
    return r;
}

// Gives indexes into the detail table, not a running count: with rows 0, 1 and 2 and row 1
// deleted, the result is 0 and 2. Deleted rows stay in the table with that state, so RowCount
// alone would count them.
QVector<int> TCadastroProdutoImportacao::Linhas(TDetalheProduto tipo) {
    const platform::db::CachedTable& t = sessao_->ObterDetalhe(tipo);
    QVector<int> r;
    for (int i = 0; i < t.RowCount(); ++i)
        if (t.State(i) != platform::db::RowState::Deleted)
            r.append(i);
    return r;
}

// Appends a detail row, links it to the product when the product already has a key, and sets the
// starting values of its kind. A new detail type needs an entry in links, or its column name would
// come out empty.
int TCadastroProdutoImportacao::NovaLinha(TDetalheProduto tipo) {
    static const QHash<int, QString> links{
        {int(TDetalheProduto::dpCodigoBarras), QStringLiteral("EAN_IDPRODUTO")},
        {int(TDetalheProduto::dpCodigoFornecedor), QStringLiteral("PRCF_IDPRODUTO")},
        {int(TDetalheProduto::dpReferencia), QStringLiteral("ID_PRODUTO")},
        {int(TDetalheProduto::dpGrade), QStringLiteral("ID_PRODUTO")},
        {int(TDetalheProduto::dpKit), QStringLiteral("ID_PRODUTO")},
        {int(TDetalheProduto::dpReceita), QStringLiteral("ID_PRODUTO_RECEITA")},
        {int(TDetalheProduto::dpDesmembramento), QStringLiteral("ID_PRODUTO_DESMEMBRAVEL_RECEITA")},
        {int(TDetalheProduto::dpFoto), QStringLiteral("ID_PRODUTO")}};
    platform::db::CachedTable& t = sessao_->ObterDetalhe(tipo);
    const int r = t.AppendRow();
    // Null while a new product has no key yet; the link column is then left unset here.
    const QVariant chave = Valor(QStringLiteral("PROD_IDPRODUTO"));
    if (!chave.isNull())
        t.SetValue(r, links.value(int(tipo)), chave);
    const QVariant um = QVariant::fromValue(Currency::FromInt(1));
    // Barcodes start as one unit of UN and component rows with quantity 1, while grade rows start
    // with their three stock quantities at zero instead of null. Other kinds get the link alone.
    switch (tipo) {
        case TDetalheProduto::dpCodigoBarras:
            t.SetValue(r, QStringLiteral("EAN_IDUNIDADE"), QStringLiteral("UN"));
            t.SetValue(r, QStringLiteral("EAN_MULTIPLICADOR"), 1);
            break;
        case TDetalheProduto::dpGrade:
            for (const char* q : {"QT_ENTRADAS", "QT_SAIDAS", "QT_ESTOQUE"})
                t.SetValue(r, QString::fromLatin1(q), QVariant::fromValue(Currency()));
            break;
        case TDetalheProduto::dpKit:
        case TDetalheProduto::dpReceita:
        case TDetalheProduto::dpDesmembramento:
            t.SetValue(r, QStringLiteral("QUANTIDADE"), um);
            break;
        default:
            break;
    }
    return r;
}

void TCadastroProdutoImportacao::DefinirValor(const QString& campo, const QVariant& valor) {
    sessao_->DefinirValor(campo, valor);
}

// Opens a new record, fills it and runs the pre-save rules without the required list, since the
// user has yet to complete it. Those rules can still throw here, for example on CST 00 with a zero
// rate, and then no barcode row is added.
void TCadastroProdutoImportacao::PrepararCadastro(const TProduto& linha) {
    retorno_ = {};
    novo_ = true;
    codigoBarra_ = linha.CodigoBarra;
    codigoFornecedor_ = linha.CodigoFornecedor;
    sessao_->Abrir(0);
    // Works on a copy so that the caller's line keeps its blank NCM. The substitute lets the
    // product pass the required text rule on PROD_CODNCM in Confirmar.
    TProduto produto = linha;
    if (produto.NCM.trimmed().isEmpty())
        produto.NCM = QStringLiteral("99");
    Atribuir(produto, true);
    AntesDeGravar(false);
    // The line's barcode joins the list when no product holds it; the row takes the key when
    // the product takes its own, at the save.
    const QString ean = linha.CodigoBarra.trimmed();
    // A barcode already in TBEAN, under whichever product, is left out without an error; the
    // record still opens.
    if (NumeroPositivo(ean) &&
        Escalar(QStringLiteral("select count(*) from TBEAN where EAN_CODEAN = ?"), {ean}).toInt() ==
            0) {
        const int r = NovaLinha(TDetalheProduto::dpCodigoBarras);
        sessao_->DefinirValorDetalhe(TDetalheProduto::dpCodigoBarras, r,
                                     QStringLiteral("EAN_CODEAN"), ean);
    }
}

// Opens the stored product and overwrites only what Atribuir sets in both modes, such as purchase
// price, NCM and unit costs. Description, sale price, department and tax situation stay as stored.
// The pre-save rules wait for Confirmar.
void TCadastroProdutoImportacao::PrepararAlteracao(int idProduto, const TProduto& linha) {
    retorno_ = {};
    novo_ = false;
    codigoBarra_.clear();
    codigoFornecedor_ = {};
    sessao_->Abrir(idProduto);
    Atribuir(linha, false);
}

// Reloads the company settings and the component list, then writes the line into the session. The
// novo branch gives a new product its starting values; what follows it applies to new and existing
// products alike. The session must already be open on the right record.
void TCadastroProdutoImportacao::Atribuir(const TProduto& linha, bool novo) {
    // The company row is read at every opening.
    sessao_->PrepararFicha([&](platform::db::Connection& c) {
        platform::db::Query q(c);
        q.Open(
            QStringLiteral("select EMP_MARGEM_PADRAO, EMP_PRECIFICA_NFE, "
                           "EMP_PERMPRODDESCREPETIDA from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // Reset first, so that a missing company row leaves the defaults and not the settings of
        // an earlier opening.
        empresa_ = {};
        if (!q.Eof()) {
            empresa_.MargemPadrao = q.Fields(0).Value();
            empresa_.Precifica = q.Fields(1).AsString().trimmed() == S;
            empresa_.PermiteDescricaoRepetida = q.Fields(2).AsString().trimmed() == S;
        }
        q.Close();
        q.Open(
            QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
                           "PROD_VLRCOMPRA, PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where "
                           "PROD_ATIVO = 'S' order by PROD_DESCRICAO"));
        // This is the table the session was given a pointer to, so refilling it in place updates
        // the list without configuring the session again.
        componentes_.CopyFrom(q);
        q.Close();
    });
    const auto v = [this](const char* campo, const QVariant& valor) {
        sessao_->DefinirValor(QString::fromLatin1(campo), valor);
    };
    const QDateTime agora = QDateTime::currentDateTime();
    if (novo) {
        v("PROD_DESCRICAO", linha.Descricao);
        v("PROD_ATIVO", S);
        v("PROD_IDDEPARTAMENTO", 1);
        v("PROD_IDSECAO", 1);
        v("PROD_IDMARCA", 1);
        v("PROD_VLRUNITARIO", Moeda(0.01));
        // A company with no default margin leaves the field null; passing it through Numero would
        // turn it into a margin of 0.
        v("PROD_VLRMARGEM",
          empresa_.MargemPadrao.isNull() ? QVariant() : Moeda(Numero(empresa_.MargemPadrao)));
        for (const char* zero : {"PROD_VLRISS", "PROD_ESTMINIMO", "PROD_ESTMAXIMO",
                                 "PROD_QTENTRADAS", "PROD_QTSAIDAS"})
            v(zero, Moeda(0));
        for (const char* nao :
             {"PROD_CONSUMO", "PROD_TERCEIROS", "PROD_PESADO", "PROD_BALANCA",
              "PROD_UTILIZA3DECIMAIS", "PROD_INCIDEPIS", "PROD_INCIDECOFINS", "PROD_FAVORITO",
              "PROD_IMPRIMECOZINHA", "PROD_IMPRIMECOPA", "PROD_PERMITE_KIT"})
            v(nao, N);
        v("PROD_UTILIZA_NUMSERIE", linha.ControlaSerie ? S : N);
        v("PROD_IDUNIDADE", linha.Unidade);
        v("PROD_IDCSTA", linha.CstA);
        v("PROD_IDCSTB", linha.CstB.trimmed());
        const QString csosn = linha.CSOSN.trimmed();
        v("PROD_CSOSN", csosn.isEmpty() ? QVariant() : QVariant(csosn));
        v("PROD_IDSITTRIBUTARIA", linha.SituacaoTributaria);
        // The line has a single rate, which feeds both the entry rate and the sale rate.
        // AntesDeGravar sets both back to zero unless the tax situation is T.
        v("PROD_ICME", Moeda(linha.Aliquota));
        v("PROD_ICMS", Moeda(linha.Aliquota));
        v("PROD_BASEICMS", Moeda(linha.BaseIcms));
        // These are row ids, not tax codes: ValidarConfirmacao looks up the PIS and COFINS ones in
        // their configuration tables and compares the CST found there.
        v("PROD_CFG_IPI", 1);
        v("PROD_CFG_COFINS", 1);
        v("PROD_CFG_PIS", 1);
        v("PROD_TIPOITEM", QStringLiteral("00"));
        v("PROD_IDTIPOSERVICO", linha.TipoServico > 0 ? QVariant(linha.TipoServico) : QVariant());
        v("PROD_DTCADASTRO", agora);
        v("PROD_ULTIMACOMPRA",
          linha.DataEntrada.isValid() ? QVariant(linha.DataEntrada.date()) : QVariant());
        v("PROD_VLRUNITARIO_MAIS_IMPOSTOS", Moeda(linha.VlrUntMaisImpostos));
    } else {
        v("PROD_UTILIZA_NUMSERIE", N);
    }
    v("PROD_SINCRONIZADO", N);
    v("PROD_VLRCOMPRA", Moeda(linha.ValorUnitario));
    v("PROD_CODNCM", platform::fxutil::SomenteNumeros(linha.NCM));
    // Written only when the line has one, so altering a product from a line without CEST keeps the
    // stored value.
    if (!linha.CEST.trimmed().isEmpty())
        v("PROD_CEST", platform::fxutil::SomenteNumeros(linha.CEST));
    const QString valor = QStringLiteral("V");
    v("PROD_TPBONIFICACAO", valor);
    v("PROD_VLRBONIFICACAO", Moeda(0));
    const double q = linha.Quantidade;
    // The line carries totals while the product keeps unit values, so each total is divided by the
    // quantity: freight of 12.00 on 24 units is stored as 0.50. Entries with a null tipo have no
    // type column to write alongside the amount.
    const struct {
        const char* tipo;
        const char* campo;
        double total;
    } porUnidade[] = {{"PROD_TPFRETE", "PROD_VLRFRETE", linha.VlrFrete},
                      {"PROD_TPDESCONTO", "PROD_VLRDESCONTO", linha.VlrDesconto},
                      {"PROD_TPENCARGO", "PROD_VLRENCARGO", linha.VlrAcrescimo},
                      {"PROD_TPIPI", "PROD_VLRIPI", linha.VlrIPI},
                      {"PROD_TPDESPESA", "PROD_VLRDESPESA", linha.VlrDespesa},
                      {nullptr, "PROD_VLDIFAL", linha.VlrDifal},
                      {nullptr, "PROD_VLFCP", linha.VlrFCP},
                      {nullptr, "PROD_VLICMSST", linha.VlrICMSST}};
    for (const auto& p : porUnidade) {
        if (p.tipo)
            v(p.tipo, valor);
        v(p.campo, ValorPorUnidade(p.total, q));
    }
    v("PROD_IPPT", QStringLiteral("T"));
    v("PROD_DTALTERA", agora);
    v("PROD_DTALTERACAO", agora);
}

// Brings dependent fields into line with the tax situation and then checks them. It runs at the
// preparation of a new product and again in Confirmar, because edits in between may have changed
// the situation. The order matters: values are adjusted first, so the later checks see what would
// be saved.
void TCadastroProdutoImportacao::AntesDeGravar(bool obrigatorios) {
    const QDateTime agora = QDateTime::currentDateTime();
    DefinirValor(QStringLiteral("PROD_DTALTERA"), agora);
    DefinirValor(QStringLiteral("PROD_DTALTERACAO"), agora);
    DefinirValor(QStringLiteral("PROD_SINCRONIZADO"), N);
    const QString situacao = Texto(Valor(QStringLiteral("PROD_IDSITTRIBUTARIA")));
    // Situation S needs a service type chosen. Any other situation gets 1, which replaces whatever
    // Atribuir or the user had put there.
    if (situacao == S)
        Verificar(Valor(QStringLiteral("PROD_IDTIPOSERVICO")), QStringLiteral("Tipo de serviço"),
                  TRegra::MaiorQueZero);
    else
        DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"), 1);
    if (situacao == QLatin1String("T")) {
        Verificar(Valor(QStringLiteral("PROD_ICME")), QStringLiteral("Alíquota de entrada"),
                  TRegra::NaoNulo);
        Verificar(Valor(QStringLiteral("PROD_ICMS")), QStringLiteral("Alíquota"), TRegra::NaoNulo);
    } else {
        DefinirValor(QStringLiteral("PROD_ICME"), Moeda(0));
        DefinirValor(QStringLiteral("PROD_ICMS"), Moeda(0));
    }
    // A product marked D is saved with sale price 0. The required list accepts that because
    // PROD_VLRUNITARIO only has to be zero or more.
    if (Texto(Valor(QStringLiteral("PROD_DESMEMBRAVEL"))) == QLatin1String("D"))
        DefinirValor(QStringLiteral("PROD_VLRUNITARIO"), Moeda(0));
    // Tested after the rates were adjusted above: with a situation other than T, a line at 18 has
    // already become 0, so CST 00 is refused there too.
    if (Texto(Valor(QStringLiteral("PROD_IDCSTB"))) == QLatin1String("00") &&
        Numero(Valor(QStringLiteral("PROD_ICMS"))) <= 0)
        throw DbError(t::kAliquotaZero);
    if (obrigatorios)
        ValidarObrigatorios();
}

// Goes through the list in order and stops at the first failure, so the user hears of one field at
// a time. It must follow the adjustments in AntesDeGravar, which fill in fields such as PROD_ICMS
// that are checked here.
void TCadastroProdutoImportacao::ValidarObrigatorios() {
    for (const auto& c : kObrigatorios)
        Verificar(Valor(QString::fromLatin1(c.campo)), QString::fromUtf8(c.rotulo), c.regra);
}

// Checks that depend on other tables or on detail rows, made only when confirming. Both throw
// DbError.
void TCadastroProdutoImportacao::ValidarConfirmacao() {
    QString pis, cofins;
    // The CST texts are trimmed, so padding in one of the columns doesn't make equal codes differ.
    sessao_->PrepararFicha([&](platform::db::Connection& c) {
        pis = c.ExecScalar(QStringLiteral("select CST from TB_CONFIG_PIS where ID = ?"),
                           {Valor(QStringLiteral("PROD_CFG_PIS"))})
                  .toString()
                  .trimmed();
        cofins = c.ExecScalar(QStringLiteral("select CST from TB_CONFIG_COFINS where ID = ?"),
                              {Valor(QStringLiteral("PROD_CFG_COFINS"))})
                     .toString()
                     .trimmed();
    });
    if (pis != cofins)
        throw DbError(t::kCstPisCofins);
    // Serial numbers and a grade exclude each other. Linhas skips deleted rows, so removing the
    // grade rows in the same edit is enough to pass.
    if (Texto(Valor(QStringLiteral("PROD_UTILIZA_NUMSERIE"))) == S &&
        !Linhas(TDetalheProduto::dpGrade).isEmpty())
        throw DbError(t::kSerieComGrade);
}

// Failures come back in two ways. ValidarConfirmacao runs outside the try, so its errors reach the
// caller as exceptions; rule errors from AntesDeGravar and a refused save return false with the
// text in mensagem. Callers must handle both.
bool TCadastroProdutoImportacao::Confirmar(QString& mensagem) {
    mensagem.clear();
    ValidarConfirmacao();
    try {
        AntesDeGravar(true);
    } catch (const platform::base::EErro& e) {
        mensagem = t::kErroGravar.arg(e.Mensagem());
        return false;
    }
    QString falha;
    if (sessao_->Gravar(falha) != framework::TConfirmacaoCadastro::ccConfirmada) {
        mensagem = t::kErroGravar.arg(falha);
        return false;
    }
    // Filled only after a confirmed save and read back from the session, since a new product has
    // no key before it and the user may have edited the description or NCM.
    retorno_ = {};
    retorno_.IdProduto = Valor(QStringLiteral("PROD_IDPRODUTO")).toInt();
    retorno_.Descricao = Texto(Valor(QStringLiteral("PROD_DESCRICAO")));
    retorno_.NCM = Texto(Valor(QStringLiteral("PROD_CODNCM")));
    return true;
}

// Drops the old session together with its unsaved edits and builds another from the same
// definition. The new one has no record open, so a Preparar call must come before further use.
void TCadastroProdutoImportacao::Cancelar() {
    retorno_ = {};
    sessao_ = products::CriarSessaoProduto(definicao_);
    sessao_->DefinirRegrasDoChamador(true);
    sessao_->ConfigurarProdutosComponentes(&componentes_);
}

}  // namespace tools::nfeimport
