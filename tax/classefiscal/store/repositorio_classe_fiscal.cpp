/*
 * Maps a fiscal class between its record and the table TB_CLASSE_FISCAL, and guards each insert or
 * edit with checks against other tables. The generic repository handles code and description; the
 * hooks here add the remaining columns to its select, insert and update texts, and bind them under
 * the same names. The NCM travels as the description, so reading copies it back into the class.
 * The pre-write check runs on the query the save hands over and reports a refusal by throwing. The
 * free functions below it look up one class by its key and fill the tables behind the editors'
 * lists.
 */
#include "tax/classefiscal/store/repositorio_classe_fiscal.h"

#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

namespace {

// The same text is pasted into the select and cut at its commas for the insert and update, so each
// entry must be a bare column name that also works as a parameter name. NCM is absent because it
// is stored as the description.
const QString kColunas = QStringLiteral(
    "CFOP, UF, ICMS_CST, ICMS_CSOSN, IPI_CST, PIS_CST, COFINS_CST, ICMS_ALIQUOTA,\r\n"
    "  ICMS_BASE_CALCULO, IPI_ALIQUOTA, PIS_ALIQUOTA, COFINS_ALIQUOTA, ST_BASE_CALCULO, "
    "ST_ALIQUOTA, ST_MVA");

// Same order as the pointers in Percentual: entry 1 here is ICMS_BASE_CALCULO and entry 1 there is
// BaseICMS. Moving one list alone would store rates in the wrong columns.
const char* const kPercentuais[] = {
    "ICMS_ALIQUOTA",   "ICMS_BASE_CALCULO", "IPI_ALIQUOTA", "PIS_ALIQUOTA",
    "COFINS_ALIQUOTA", "ST_BASE_CALCULO",   "ST_ALIQUOTA",  "ST_MVA"};

// Gives a writable slot, so one loop can read the percentages and another can bind them. The index
// must be 0 to 7; it is not checked.
Currency* Percentual(TDadosClasseFiscal& d, int i) {
    Currency* v[] = {&d.AliquotaICMS,   &d.BaseICMS, &d.AliquotaIPI, &d.AliquotaPIS,
                     &d.AliquotaCOFINS, &d.BaseST,   &d.AliquotaST,  &d.MVA};
    return v[i];
}

// The accessor hides where the value comes from: a listing row in Ler, a procedure row in
// ConsultarClasseFiscal. NCM is left alone, so the callers set it themselves. Codes are trimmed,
// which turns the two blanks stored for an empty CST of IPI back into an empty text.
template <typename Valor>
void LerClasse(TDadosClasseFiscal& d, Valor&& valor) {
    d.CFOP = valor("CFOP").toInt();
    d.UF = valor("UF").toString().trimmed();
    d.CSTICMS = valor("ICMS_CST").toString().trimmed();
    d.CSOSN = valor("ICMS_CSOSN").toString().trimmed();
    d.CSTIPI = valor("IPI_CST").toString().trimmed();
    d.CSTPIS = valor("PIS_CST").toString().trimmed();
    d.CSTCOFINS = valor("COFINS_CST").toString().trimmed();
    for (int i = 0; i < 8; ++i)
        *Percentual(d, i) = MoedaDe(valor(kPercentuais[i]));
}

}  // namespace

TRepositorioClasseFiscalRegistro::TRepositorioClasseFiscalRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoClasseFiscal())) {}

framework::TCamposCadastro TRepositorioClasseFiscalRegistro::CamposDe(
    const TRegistroClasseFiscal& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    return c;
}

void TRepositorioClasseFiscalRegistro::RegistroDe(TRegistroClasseFiscal& Dados,
                                                  const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
}

bool TRepositorioClasseFiscalRegistro::Iguais(const TRegistroClasseFiscal& A,
                                              const TRegistroClasseFiscal& B) const {
    return RegistroClasseFiscalIgual(A, B);
}

QString TRepositorioClasseFiscalRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = ", " + kColunas;
    // Only the listing gets the two subselects; they are scalar, so a CFOP missing from TBCFOP
    // gives nulls and the class still appears.
    if (Listagem)
        s += QStringLiteral(
            ", (select C.CFOP_TIPO from TBCFOP C where C.CFOP_IDCFOP = TB_CLASSE_FISCAL.CFOP) as "
            "CFOP_TIPO,\r\n"
            "  (select C.CFOP_OPERACAO from TBCFOP C where C.CFOP_IDCFOP = "
            "TB_CLASSE_FISCAL.CFOP) as CFOP_OPERACAO");
    return s;
}

TRegistroClasseFiscal TRepositorioClasseFiscalRegistro::Ler(
    const framework::TLinhaCadastro& Linha) {
    TRegistroClasseFiscal r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.ClasseFiscal.NCM = r.Descricao;
    LerClasse(r.ClasseFiscal, [&](const char* c) { return Linha.Valor(c); });
    return r;
}

void TRepositorioClasseFiscalRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                       QString& Atribuicoes) {
    // Removing the line break leaves two blanks before ICMS_BASE_CALCULO, which the trim below
    // takes off. The name UF, for instance, adds ", UF" to the columns, ", :UF" to the parameters
    // and ", UF = :UF" to the assignments.
    const QStringList nomes = QString(kColunas).remove("\r\n").split(',', Qt::SkipEmptyParts);
    for (const QString& n : nomes) {
        const QString c = n.trimmed();
        Colunas += ", " + c;
        Parametros += ", :" + c;
        Atribuicoes += ", " + c + " = :" + c;
    }
}

void TRepositorioClasseFiscalRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                         framework::TAcaoCadastroSimples,
                                                         const TRegistroClasseFiscal& Dados) {
    // A copy, because Percentual needs a class it may modify and Dados is const.
    TDadosClasseFiscal d = Dados.ClasseFiscal;
    Consulta.ParamByName("CFOP").SetAsInteger(d.CFOP);
    Consulta.ParamByName("UF").SetAsString(d.UF);
    Consulta.ParamByName("ICMS_CST").SetAsString(d.CSTICMS);
    // No CSOSN is written as null, not as an empty text.
    if (d.CSOSN.trimmed().isEmpty())
        Consulta.ParamByName("ICMS_CSOSN").Clear();
    else
        Consulta.ParamByName("ICMS_CSOSN").SetAsString(d.CSOSN);
    // Padded to two characters: an empty code becomes two blanks, while "50" stays as it is.
    Consulta.ParamByName("IPI_CST").SetAsString(d.CSTIPI.leftJustified(2, QLatin1Char(' ')));
    Consulta.ParamByName("PIS_CST").SetAsString(d.CSTPIS);
    Consulta.ParamByName("COFINS_CST").SetAsString(d.CSTCOFINS);
    for (int i = 0; i < 8; ++i)
        Consulta.ParamByName(QLatin1String(kPercentuais[i])).SetAsCurrency(*Percentual(d, i));
}

void TRepositorioClasseFiscalRegistro::VerificarDescricaoUnica(
    platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
    const TRegistroClasseFiscal& Original, const TRegistroClasseFiscal& Dados) {
    // The generic check goes first; the class's own rules run only if it did not throw.
    TRepositorioGravacaoFireDAC::VerificarDescricaoUnica(Consulta, Acao, Original, Dados);
    VerificarClasseFiscal(Consulta, Acao, Dados);
}

void VerificarClasseFiscal(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroClasseFiscal& Dados) {
    using namespace mensagens_classe_fiscal;
    using platform::db::DbError;
    // A delete needs none of the rules, so a class can be removed even when the company row is
    // missing.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return;
    Consulta.SetSQL(
        QStringLiteral("select EMP_REGIMETRIBUTARIO from TBEMPRESA where EMP_IDEMPRESA = 1"));
    Consulta.Open();
    if (Consulta.Eof()) {
        Consulta.Close();
        throw DbError(kRegimeNaoConsultado);
    }
    // Closed before the rules run, because the same query object takes the next statement.
    const QString regime = Consulta.Fields(0).AsString().trimmed();
    Consulta.Close();
    const TDadosClasseFiscal& d = Dados.ClasseFiscal;
    const QString erro = ValidarClasseFiscal(d, regime);
    if (!erro.isEmpty())
        throw DbError(erro);
    // An edit stops here: NCM, CFOP and UF are fixed by then, so neither the IBPT lookup nor the
    // duplicate search could give a new answer.
    if (Acao != framework::TAcaoCadastroSimples::csIncluir)
        return;
    // Both lookups compare with dotted codes, so "2203.00.00" has to become "22.03.00.0.0" first.
    const QString ncm = FormatarNCM(d.NCM);
    Consulta.SetSQL(QStringLiteral("select first 1 CODIGO from TB_IBPT where CODIGO = :NCM"));
    Consulta.ParamByName("NCM").SetAsString(ncm);
    Consulta.Open();
    const bool noIBPT = !Consulta.Eof();
    Consulta.Close();
    if (!noIBPT)
        throw DbError(kNCMForaIBPT);
    // The insert holds the table's write reservation, so no other class of the same three can
    // be written between this read and the insert.
    Consulta.SetSQL(
        QStringLiteral("select first 1 ID_CLASSE_FISCAL from TB_CLASSE_FISCAL\r\n"
                       "where NCM = :NCM and CFOP = :CFOP and UF = :UF"));
    Consulta.ParamByName("NCM").SetAsString(ncm);
    Consulta.ParamByName("CFOP").SetAsInteger(d.CFOP);
    Consulta.ParamByName("UF").SetAsString(d.UF);
    Consulta.Open();
    const bool repetida = !Consulta.Eof();
    Consulta.Close();
    if (repetida)
        throw DbError(kClasseRepetida);
}

// The NCM goes to the procedure as given, so the caller must pass it dotted: "2203.00.00" finds
// nothing even when "22.03.00.0.0" has a class.
std::optional<TRegistroClasseFiscal> ConsultarClasseFiscal(platform::db::Connection& Conexao,
                                                           const QString& NCM, int CFOP,
                                                           const QString& UF) {
    platform::db::Query q(Conexao);
    q.SetSQL(QStringLiteral("select * from PR_CLASSE_FISCAL_CONS(:NCM, :CFOP, :UF)"));
    q.ParamByName("NCM").SetAsString(NCM);
    q.ParamByName("CFOP").SetAsInteger(CFOP);
    q.ParamByName("UF").SetAsString(UF);
    q.Open();
    if (q.Eof()) {
        q.Close();
        return std::nullopt;
    }
    TRegistroClasseFiscal r;
    r.Codigo = q.FieldByName(QStringLiteral("ID_CLASSE_FISCAL")).AsString();
    r.Descricao = NCM;
    r.ClasseFiscal.NCM = NCM;
    r.ClasseFiscal.CFOP = CFOP;
    r.ClasseFiscal.UF = UF;
    // CFOP and UF are answered from the arguments, so LerClasse does not ask the procedure's row
    // for them; the other columns come from the row.
    auto valor = [&](const char* c) -> QVariant {
        const QString n = QLatin1String(c);
        if (n == QLatin1String("CFOP"))
            return CFOP;
        if (n == QLatin1String("UF"))
            return UF;
        return q.FieldByName(n).Value();
    };
    LerClasse(r.ClasseFiscal, valor);
    q.Close();
    return r;
}

}  // namespace tax

namespace tax {

namespace {

// Indexed by TCatalogoClasseFiscal, so the order must follow that enum. The NCM list offers only
// codes found in TB_IBPT, the same condition the insert check applies. Codes are trimmed because
// the editors match them as exact texts.
const char* const kSqlCatalogos[kQuantidadeCatalogosClasseFiscal] = {
    "select distinct trim(N.ID_NCM) as CODIGO, N.DESCRICAO from TB_NCM N where exists (select 1 "
    "from TB_IBPT B where B.CODIGO = N.ID_NCM) order by 1",
    "select CFOP_IDCFOP as CODIGO, CFOP_DESCRESUMIDA as DESCRICAO, CFOP_TIPO as TIPO from VWCFOP "
    "order by 1",
    "select trim(UF_IDUF) as CODIGO, UF_DESCRICAO as DESCRICAO from TBUF order by 1",
    "select trim(CSTB_IDCSTB) as CODIGO, CSTB_DESCRICAO as DESCRICAO from TBCSTB order by 1",
    "select trim(ID_CSOSN) as CODIGO, DESCRICAO from TB_CSOSN order by 1",
    "select trim(ID_TIPO_IPI) as CODIGO, DESCRICAO from TB_TIPO_IPI order by 1",
    "select trim(ID_TIPO_PIS) as CODIGO, DESCRICAO from TB_TIPO_PIS order by 1",
    "select trim(ID_TIPO_COFINS) as CODIGO, DESCRICAO from TB_TIPO_COFINS order by 1"};

}  // namespace

void CarregarCatalogosClasseFiscal(platform::db::Connection& Conexao,
                                   TCatalogosClasseFiscal& Catalogos, QString& Regime) {
    {
        Regime = Conexao
                     .ExecScalar(QStringLiteral(
                         "select EMP_REGIMETRIBUTARIO from TBEMPRESA where EMP_IDEMPRESA = 1"))
                     .toString()
                     .trimmed();
        for (int i = 0; i < kQuantidadeCatalogosClasseFiscal; ++i) {
            platform::db::Query q(Conexao);
            q.Open(QString::fromLatin1(kSqlCatalogos[i]));
            Catalogos[i].CopyFrom(q);
            q.Close();
        }
    }
    Conexao.Close();
}

// Unlike the full load, this leaves the connection open.
void CarregarCFOPsClasseFiscal(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    q.Open(QString::fromLatin1(kSqlCatalogos[catCFOP]));
    Destino.CopyFrom(q);
    q.Close();
}

}  // namespace tax
