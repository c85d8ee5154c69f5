/*
 * Fills the lookup lists of the product form and applies the rules that tie its fields together.
 * The lists are loaded by position from a table of queries into memory tables supplied by the
 * caller, all at once or just a refreshable part of them. TRegrasFichaProduto keeps no copy of the
 * record: its methods read the session, write dependent fields back to it and return states or
 * messages for the caller to show. The GTIN status has two routes, one through the session and one
 * straight to the database in a transaction of its own.
 */
#include "products/product/store/ficha_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/sessao_produto.h"

namespace products {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::MemoryTable;
using platform::db::Query;
using namespace mensagens_ficha_produto;

namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

// Turns null into empty text and trims the rest, so that padded database values can be compared
// with flags such as S.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null and unreadable text both become zero, so the result cannot tell a missing amount from a
// real zero. Currency values are taken as they are, without passing through text.
Currency Moeda(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

QVariant ValorMoeda(Currency c) {
    return QVariant::fromValue(c);
}

// The position is the key: entry n fills Fontes[n] and goes with name n of kNomesSeletoresProduto.
// CarregarSeletor and AtualizarSeletoresProduto also refer to entries by number, so inserting or
// moving a query means changing all of these together.
const char* const kSelecoes[kQuantidadeSeletoresProduto] = {
    "select * from TBCSTA order by CSTA_IDCSTA",
    "select * from TBCSTB order by CSTB_IDCSTB",
    "select * from TBDEPARTAMENTO",
    "select F.FOR_IDFORNECEDOR, F.FOR_RAZAOSOCIAL, F.FOR_CNPJCPF, F.FOR_PRAZOENTREGA, "
    "F.FOR_PRAZOPAGAMENTO, U.UF_CODIBGE from TBFORNECEDOR F left join TBUF U on F.FOR_ENDUF = "
    "U.UF_IDUF order by F.FOR_RAZAOSOCIAL",
    "select * from TBMARCA order by MAR_DESCRICAO",
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, PROD_VLRUNITARIO from "
    "VW_PRODUTO_BUSCA where PROD_IDPRODUTO in (select ID_PRODUTO_KIT from TB_PRODUTO_KIT where "
    "ID_PRODUTO = :FICHA)\r\nunion\r\nselect PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
    "PROD_VLRCOMPRA, PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where PROD_IDPRODUTO in (select "
    "ID_PRODUTO from TB_PRODUTO_RECEITA where ID_PRODUTO_RECEITA = :FICHA)\r\nunion\r\nselect "
    "PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, PROD_VLRUNITARIO from "
    "VW_PRODUTO_BUSCA where PROD_IDPRODUTO in (select ID_PRODUTO from "
    "TB_PRODUTO_DESMEMBRAVEL_RECEITA where ID_PRODUTO_DESMEMBRAVEL_RECEITA = :FICHA)",
    "select * from TBSECAO order by SEC_DESCRICAO",
    "select * from TBSITTRIBUTARIA",
    "select * from TBUNIDADE order by UNI_IDUNIDADE",
    "select C.ID, C.DESCRICAO, C.CST, C.PC_BC, C.PC_ALIQUOTA, C.ID_NATUREZA, N.TABELA as "
    "NATUREZA_TABELA, N.CODIGO as NATUREZA_CODIGO, N.DESCRICAO as NATUREZA_DESCRICAO from "
    "TB_CONFIG_COFINS C left join TB_NATUREZA_RECEITA_PIS_COFINS N on N.ID_NATUREZA = "
    "C.ID_NATUREZA",
    "select * from TB_CONFIG_IPI",
    "select C.ID, C.DESCRICAO, C.CST, C.PC_BC, C.PC_ALIQUOTA, C.ID_NATUREZA, N.TABELA as "
    "NATUREZA_TABELA, N.CODIGO as NATUREZA_CODIGO, N.DESCRICAO as NATUREZA_DESCRICAO from "
    "TB_CONFIG_PIS C left join TB_NATUREZA_RECEITA_PIS_COFINS N on N.ID_NATUREZA = "
    "C.ID_NATUREZA",
    "select * from TB_TIPO_ITEM",
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, case PROD_IPPT when "
    "'P' then 'Propria' when 'T' then 'Terceiros' end as PRODUCAO, case PROD_PESADO when 'S' "
    "then 'Sim' when 'N' then 'Nao' end as PERMITE_FRACAO from TBPRODUTO where PROD_MEMBRO = 'S' "
    "and PROD_ATIVO = 'S'",
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, case PROD_IPPT when "
    "'P' then 'Propria' when 'T' then 'Terceiros' end as PRODUCAO, case PROD_PESADO when 'S' "
    "then 'Sim' when 'N' then 'Nao' end as PERMITE_FRACAO from TBPRODUTO where PROD_IDPRODUTO in "
    "(select ID_PRODUTO from TB_PRODUTO_RECEITA where ID_PRODUTO_RECEITA = :FICHA)",
    "select * from TB_CSOSN",
    "select * from tb_codigo_anp",
    "select REFERENCIA from VW_PRODUTO_REFERENCIA",
    "select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO from VWCFOP where "
    "coalesce(trim(CFOP_DESCRESUMIDA), '') <> '' and CFOP_TIPO = 'S' order by CFOP_DESCRESUMIDA",
    "select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO from VWCFOP where "
    "CFOP_IDCFOP < 5000 and coalesce(trim(CFOP_DESCRESUMIDA), '') <> ''",
};

// Runs query n and copies its rows into the caller's table. The same Query object serves one list
// after another, so it is closed on success and on failure alike.
void CarregarSeletor(Query& q, int n, int Ficha, const TFonteSeletorProduto& f) {
    try {
        q.SetSQL(QString::fromLatin1(kSelecoes[n]));
        // Only these two selections contain :FICHA: the products tied to the record by kit or
        // recipe, and the inputs of its recipe.
        if (n == 5 || n == 14)
            q.ParamByName(QStringLiteral("FICHA")).SetValue(Ficha);
        q.Open();
        f.Tabela->CopyFrom(q);
        q.Close();
    } catch (const std::exception& e) {
        q.Close();
        // The error is raised again with the name of the list, which the database text alone would
        // not give.
        throw DbError(kFalhaSeletor.arg(f.Nome, platform::db::ErrorText(e)));
    }
    // The fields are locked only after the copy has filled the table, and the cursor is then left
    // on the first row.
    for (int i = 0; i < f.Tabela->FieldCount(); ++i)
        f.Tabela->FieldDefRef(i).readOnly = true;
    f.Tabela->First();
}

// Runs before any query, so a wrong number of sources or a null table is refused while the
// caller's lists are still untouched.
void ValidarFontes(const QVector<TFonteSeletorProduto>& Fontes) {
    if (Fontes.size() != kQuantidadeSeletoresProduto)
        throw framework::EArgumentException(kFontesIncorretas);
    for (const auto& f : Fontes)
        if (f.Tabela == nullptr)
            throw framework::EArgumentException(kFontesIncorretas);
}

}  // namespace

// Must keep the order of kSelecoes; for example name 5, dsLocalProduto, belongs to the first query
// that takes :FICHA.
const QStringList kNomesSeletoresProduto = {"dsLocalCSTA",
                                            "dsLocalCSTB",
                                            "dsLocalDepartamento",
                                            "dsLocalFornecedorBusca",
                                            "dsLocalMarca",
                                            "dsLocalProduto",
                                            "dsLocalSecao",
                                            "dsLocalSitTributaria",
                                            "dsLocalUnidade",
                                            "dsLocalConfigCofins",
                                            "dsLocalConfigIPI",
                                            "dsLocalConfigPIS",
                                            "dsLocalTipoItem",
                                            "dsLocalProdutoMembro",
                                            "dsLocalProdutoProducaoTerceiro",
                                            "dsLocalCSOSN",
                                            "dsLocalCodigoANP",
                                            "dsLocalProdutoReferencia",
                                            "dsCFOP",
                                            "dsCFOPEntrada"};

// A number outside the table gives a null string instead of reading past the end.
QString SelecaoSeletorProduto(int Numero) {
    if (Numero < 0 || Numero >= kQuantidadeSeletoresProduto)
        return {};
    return QString::fromLatin1(kSelecoes[Numero]);
}

// The lists are filled in order and the first failure stops the loop, so the tables before the
// failing one already hold new rows.
void CarregarSeletoresProduto(Connection& Conexao, int Ficha,
                              const QVector<TFonteSeletorProduto>& Fontes) {
    ValidarFontes(Fontes);
    Query q(Conexao);
    for (int n = 0; n < kQuantidadeSeletoresProduto; ++n)
        CarregarSeletor(q, n, Ficha, Fontes[n]);
}

void AtualizarSeletoresProduto(const QString& Definicao,
                               const QVector<TFonteSeletorProduto>& Fontes) {
    ValidarFontes(Fontes);
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // Departments, brands, sections, units, the tax configurations and both CFOP lists.
    for (const int n : {2, 4, 6, 8, 9, 10, 11, 18, 19})
        CarregarSeletor(q, n, 0, Fontes[n]);
    conexao->Close();
}

// Makes a product available in the lookup lists without reloading them. Both lookups finish before
// either list is changed, so a false result leaves both as they were; true also covers a code that
// was already listed.
bool IncluirComponenteProduto(const QString& Definicao, int Codigo, MemoryTable& Produtos,
                              bool Terceiros, MemoryTable& Insumos) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, "
                          "PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where PROD_IDPRODUTO = :ID and "
                          "PROD_ATIVO = 'S'"),
           {Codigo});
    if (q.Eof())
        return false;
    const QVariantList produto = {q.Fields(0).Value(), q.Fields(1).Value(), q.Fields(2).Value(),
                                  q.Fields(3).Value(), q.Fields(4).Value()};
    q.Close();
    QVariantList insumo;
    // An input from third parties must also be active and have PROD_IPPT equal to T; a product
    // that fails this is not added to the general list either.
    if (Terceiros) {
        q.Open(QStringLiteral(
                   "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, case "
                   "PROD_IPPT when 'P' then 'Propria' when 'T' then 'Terceiros' end, case "
                   "PROD_PESADO when 'S' then 'Sim' when 'N' then 'Nao' end from TBPRODUTO where "
                   "PROD_IDPRODUTO = :ID and PROD_ATIVO = 'S' and PROD_IPPT = 'T'"),
               {Codigo});
        if (q.Eof())
            return false;
        // The values are matched to the fields by position, so the six columns must stay in the
        // order of selection 14, as the five above must follow selection 5.
        for (int i = 0; i < 6; ++i)
            insumo << q.Fields(i).Value();
        q.Close();
    }
    conexao->Close();
    // Appends the row to a read-only list when the code is not there yet.
    const auto acrescentar = [Codigo](MemoryTable& t, const QVariantList& valores) {
        const int f = t.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
        if (f < 0)
            return;
        // Keeps the code unique in the list: a second call with the same code adds nothing.
        for (int r = 0; r < t.TotalRecordCount(); ++r)
            if (t.RecordValue(r, f).toInt() == Codigo)
                return;
        if (!t.Active())
            t.Open();
        QVariantList linha;
        // The row gets one value per field of the table; a field beyond the values receives an
        // invalid QVariant.
        for (int i = 0; i < t.FieldCount(); ++i)
            linha << valores.value(i);
        t.Append(linha);
    };
    if (Terceiros)
        acrescentar(Insumos, insumo);
    acrescentar(Produtos, produto);
    return true;
}

// Derives the state of the form from the current field values at each call, so it has to be asked
// again after a field changes.
TEstadoFichaProduto TRegrasFichaProduto::Estado() const {
    TEstadoFichaProduto e;
    e.Desmembramento = Texto(FSessao.Valor("PROD_DESMEMBRAVEL")) == S;
    e.ReceitaProducao = Texto(FSessao.Valor("PROD_IPPT")) == QLatin1String("P");
    e.RotuloValorCompra =
        e.ReceitaProducao ? QStringLiteral("Valor Producao *") : QStringLiteral("Valor Compra *");
    // Only D disables the sale price. PROD_DESMEMBRAVEL equal to S turns Desmembramento on and
    // leaves the price enabled.
    e.PrecoVendaHabilitado = Texto(FSessao.Valor("PROD_DESMEMBRAVEL")) != QLatin1String("D");
    e.Kit = Texto(FSessao.Valor("PROD_PERMITE_KIT")) == S;
    e.Balanca = Texto(FSessao.Valor("PROD_BALANCA")) == S;
    // The recipes apply to either case: a product with PROD_DESMEMBRAVEL S, or one with PROD_IPPT
    // P.
    e.Receitas = e.Desmembramento || e.ReceitaProducao;
    e.FracionadaHabilitada = e.Balanca;
    e.DecimaisValores = Texto(FSessao.Valor("PROD_UTILIZA3DECIMAIS")) == S ? 3 : 2;
    return e;
}

void TRegrasFichaProduto::DescricaoAlterada() {
    const QVariant v = FSessao.Valor("PROD_DESCRICAO");
    // Writes only when trimming changes something, so a second call leaves the field alone.
    if (!v.isNull() && v.toString() != v.toString().trimmed())
        FSessao.DefinirValor("PROD_DESCRICAO", v.toString().trimmed());
}

// Looks for another product with the same description, passing the record's own code along with
// the trimmed text. Without a match the default result is returned; otherwise the flag set by the
// session decides between a question the user may accept and a refusal. The parameter hides the
// helper function Texto here.
TValidacaoDescricao TRegrasFichaProduto::ValidarDescricao(const QString& Texto) {
    TValidacaoDescricao r;
    bool repetida = false;
    r.Outro = FSessao.EncontrarDescricao(Texto.trimmed(), FSessao.Valor("PROD_IDPRODUTO").toInt(),
                                         repetida);
    if (r.Outro < 1)
        return r;
    // Pads the code with zeros to five digits, so 42 is shown as 00042; a longer code is shown
    // whole.
    const QString codigo = QStringLiteral("%1").arg(r.Outro, 5, 10, QLatin1Char('0'));
    if (repetida) {
        r.Resultado = TValidacaoDescricao::TResultado::Perguntar;
        r.Mensagem = kDescricaoRepetidaContinuar.arg(codigo);
    } else {
        r.Resultado = TValidacaoDescricao::TResultado::Recusada;
        r.Mensagem = kDescricaoRepetida.arg(codigo);
    }
    return r;
}

// Puts the fields that depend on the scale flag back to their start whenever it changes, in either
// direction. Outside editing nothing is written, so merely showing a record does not alter it.
void TRegrasFichaProduto::BalancaAlterada(bool Editando) {
    if (!Editando)
        return;
    FSessao.DefinirValor("PROD_PESADO", N);
    FSessao.DefinirValor("PROD_VALIDADE", QVariant());
    FSessao.DefinirValor("PROD_RECEITA", QVariant());
}

// Does more than check: when PROD_DESMEMBRAVEL is S it sets PROD_IPPT back to T and returns the
// reason. An empty text means the choice stands.
QString TRegrasFichaProduto::ValidarProducaoPropria() {
    if (Texto(FSessao.Valor("PROD_DESMEMBRAVEL")) != S)
        return {};
    FSessao.DefinirValor("PROD_IPPT", QStringLiteral("T"));
    return kProducaoDesmembravel;
}

// Copies PROD_ICMS into PROD_ICME, overwriting a different value there, but only while editing.
void TRegrasFichaProduto::ICMSAlterado(bool Editando) {
    if (Editando)
        FSessao.DefinirValor("PROD_ICME", FSessao.Valor("PROD_ICMS"));
}

// Works out which fields are enabled from the tax situation and, only while editing, also adjusts
// the fields that depend on it. A call without editing can therefore refresh the form without
// changing the record.
TEstadoTributacao TRegrasFichaProduto::SituacaoAlterada(bool Editando) {
    TEstadoTributacao e;
    const QString situacao = Texto(FSessao.Valor("PROD_IDSITTRIBUTARIA"));
    FSessao.ConsultarSituacaoTributaria(situacao, e.Servico, e.Tributado);
    e.TipoServicoHabilitado = e.Servico;
    e.NCMHabilitado = e.CFOPHabilitado = !e.Servico;
    // Stays true for a service and outside editing; only the last part, for an edited record that
    // is not a service, can turn it off.
    e.ICMSHabilitado = true;
    if (!Editando)
        return e;
    if (e.Servico) {
        // A service gets fixed codes and returns at once, so the letter mapping below cannot
        // replace its CST 90.
        FSessao.DefinirValor("PROD_CODNCM", QStringLiteral("00"));
        FSessao.DefinirValor("PROD_IDCSTB", QStringLiteral("90"));
        return e;
    }
    // Translates the situation letter into the CST, so F gives 60 and T gives 00. A letter that is
    // not in the table leaves the CST as it is.
    static const QHash<QString, QString> cst = {{"I", "40"}, {"N", "41"}, {"F", "60"}, {"T", "00"}};
    if (cst.contains(situacao))
        FSessao.DefinirValor("PROD_IDCSTB", cst.value(situacao));
    e.ICMSHabilitado = e.Tributado;
    // With the ICMS fields disabled, their old rates would stay in the record out of the user's
    // reach, so they are set to zero.
    if (!e.ICMSHabilitado) {
        FSessao.DefinirValor("PROD_IDTIPOSERVICO", QVariant());
        FSessao.DefinirValor("PROD_ICME", ValorMoeda({}));
        FSessao.DefinirValor("PROD_ICMS", ValorMoeda({}));
    }
    return e;
}

// Acts only on item types 7, 8 and 9; other numbers, blanks and text change nothing. Type 9 sets
// the situation to S and types 7 and 8 set it to N, and all three get CST 90, CSOSN 900 and zero
// ICMS rate and base.
void TRegrasFichaProduto::TipoItemValidado(const QString& Tipo) {
    bool ok = false;
    const int tipo = Tipo.trimmed().toInt(&ok);
    if (!ok || tipo < 7 || tipo > 9)
        return;
    FSessao.DefinirValor("PROD_IDSITTRIBUTARIA", tipo == 9 ? S : N);
    FSessao.DefinirValor("PROD_IDCSTB", QStringLiteral("90"));
    FSessao.DefinirValor("PROD_CSOSN", QStringLiteral("900"));
    FSessao.DefinirValor("PROD_ICMS", ValorMoeda({}));
    FSessao.DefinirValor("PROD_BASEICMS", ValorMoeda({}));
}

QString TRegrasFichaProduto::ValidarTipoServico(const QString& Texto) {
    bool ok = false;
    const int codigo = Texto.trimmed().toInt(&ok);
    // Blank, non-numeric and non-positive entries give no message and are not looked up; only a
    // positive code is checked in the session.
    if (Texto.trimmed().isEmpty() || !ok || codigo < 1)
        return {};
    return FSessao.TipoServicoExiste(codigo) ? QString() : kTipoServicoInexistente;
}

// Resets the fuel fields after a change of ANP code. The one code compared here gets unit KG and
// 100 in PROD_GAS_PGLP; any other code gets the product's own unit and zero. The remaining three
// values go to zero in both cases, so amounts typed for the previous code do not survive.
void TRegrasFichaProduto::ANPAlterado(bool Editando) {
    if (!Editando)
        return;
    const bool glp = Texto(FSessao.Valor("PROD_CODANP")) == QLatin1String("210203001");
    FSessao.DefinirValor("PROD_TRIB_UNID",
                         glp ? QVariant(QStringLiteral("KG")) : FSessao.Valor("PROD_IDUNIDADE"));
    FSessao.DefinirValor("PROD_GAS_PGLP", ValorMoeda(glp ? Currency::FromInt(100) : Currency()));
    for (const char* c : {"PROD_GAS_PGNN", "PROD_GAS_PGNI", "PROD_GAS_VPART"})
        FSessao.DefinirValor(QString::fromLatin1(c), ValorMoeda({}));
}

// Adds up the recipe lines, leaving out deleted rows, which stay in the cached table with a mark.
// A component that was not found counts as zero.
Currency TRegrasFichaProduto::TotalReceita() {
    Currency total;
    platform::db::CachedTable& t = FSessao.ObterDetalhe(TDetalheProduto::dpReceita);
    for (int r = 0; r < t.RowCount(); ++r) {
        if (t.State(r) == platform::db::RowState::Deleted)
            continue;
        const TComponenteProduto c = FSessao.Componente(TDetalheProduto::dpReceita, r);
        total = total + (c.Encontrado ? c.Total : Currency());
    }
    // Rounded once, on the sum, with halves going away from zero: a sum of 10.125 becomes 10.13.
    return total.RoundHalfAwayFromZero(2);
}

// Takes the recipe total as the purchase price and tells whether it did so. The price is left
// alone for a new product and for a recipe without live rows, where the total would be zero and
// wipe out the price.
bool TRegrasFichaProduto::AplicarTotalReceita(bool EditandoExistente) {
    platform::db::CachedTable& t = FSessao.ObterDetalhe(TDetalheProduto::dpReceita);
    int linhas = 0;
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != platform::db::RowState::Deleted)
            ++linhas;
    if (!EditandoExistente || linhas == 0)
        return false;
    FSessao.DefinirValor("PROD_VLRCOMPRA", ValorMoeda(TotalReceita()));
    return true;
}

// The stock matters only for the first grade: once there is a row not marked as deleted, more may
// be added. Without one, a stock other than zero gives the message, while empty text means the
// grade is accepted.
QString TRegrasFichaProduto::ValidarCorGrade(double EstoqueAtual) const {
    platform::db::CachedTable& t = FSessao.ObterDetalhe(TDetalheProduto::dpGrade);
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != platform::db::RowState::Deleted)
            return {};
    return EstoqueAtual != 0 ? kGradeComEstoque : QString();
}

// Lets a grade go only when its entries equal its exits: 10 in and 10 out is accepted, 10 in and 7
// out gives the message. Null quantities count as zero, so a grade never moved can be removed. A
// row number out of range gives no message.
QString TRegrasFichaProduto::ValidarRemocaoGrade(int Linha) const {
    platform::db::CachedTable& t = FSessao.ObterDetalhe(TDetalheProduto::dpGrade);
    if (Linha < 0 || Linha >= t.RowCount())
        return {};
    const Currency entradas = Moeda(t.Value(Linha, QStringLiteral("QT_ENTRADAS")));
    const Currency saidas = Moeda(t.Value(Linha, QStringLiteral("QT_SAIDAS")));
    return entradas == saidas ? QString() : kGradeComSaldo;
}

// Changes only the record in the session; GravarStatusGtinProduto is the route that writes to the
// database directly.
void TRegrasFichaProduto::MarcarGTINValidado() {
    FSessao.DefinirValor("PROD_VALIDOU_GTIN", S);
}

namespace {

// No client yet: nothing is ever answered.
class TClienteGTINIndisponivel : public IConsultaGTIN {
public:
    bool Consultar(const QString&) override { return false; }
    TRespostaGTIN Resposta() const override { return {}; }
};

}  // namespace

TModuloGTINProduto::TModuloGTINProduto(const QString& Definicao)
    : FDefinicao(Definicao), FCliente(std::make_unique<TClienteGTINIndisponivel>()) {}

TModuloGTINProduto::~TModuloGTINProduto() = default;

IConsultaGTIN& TModuloGTINProduto::FxGTIN1() {
    return *FCliente;
}

void TModuloGTINProduto::ConfigurarConsultaGTIN() {
    throw DbError(kConsultaGTINIndisponivel);
}

void TModuloGTINProduto::AtualizarStatusGtinProduto(int Produto, bool Validou) {
    GravarStatusGtinProduto(FDefinicao, Produto, Validou);
}

// Stores the validation result apart from any open form session, on a connection and transaction
// of its own. PROD_SINCRONIZADO goes to N in the same statement, so the flag and the status cannot
// be stored one without the other. The affected row count is not looked at, so a code that matches
// no product raises no error here.
void GravarStatusGtinProduto(const QString& Definicao, int Produto, bool Validou) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction tx(*conexao);
    tx.Start();
    conexao->ExecSQL(QStringLiteral("update TBPRODUTO set PROD_VALIDOU_GTIN = :V, "
                                    "PROD_SINCRONIZADO = 'N' where PROD_IDPRODUTO = :ID"),
                     {Validou ? S : N, Produto});
    tx.Commit();
    conexao->Close();
}

}  // namespace products
