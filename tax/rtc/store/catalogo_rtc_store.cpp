/*
 * Stores the classification catalogue and answers questions about it. TRepositorioCatalogoRTC
 * builds on a generic repository: code, description and CST travel through TCamposCadastro, while
 * the further columns listed in kColunasCatalogoRTC are added to the SQL, bound and read back
 * here. Before an insert or a delete it checks that the code is new or unused, the latter with a
 * query assembled from the tables and columns that exist in the database. Two free functions read
 * the catalogue directly, one as a list for a document kind and one for the flags of a single
 * code.
 */
#include "tax/rtc/store/catalogo_rtc_store.h"

#include "platform/db/query.h"
#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

using framework::TAcaoCadastroSimples;
namespace m = mensagens_catalogo_rtc;

namespace {

// NULL becomes an empty text and so counts as not marked; trimming allows for values padded with
// blanks.
bool Marcado(const QVariant& v) {
    return v.toString().trimmed() == QLatin1String("1");
}

// Every place a classification may be written, by table: the columns compared with the code.
struct TUsoClassificacao {
    const char* Tabela;
    QVector<const char*> Colunas;
};
// A new column that holds a classification must be added here, or a delete will not notice its
// use. Columns absent from the connected database are skipped by ConsultaClassificacaoEmUsoRTC.
const TUsoClassificacao kUsos[] = {
    {"TBPRODUTO", {"CCLASSTRIB"}},         {"TB_RTC_REGRA", {"CCLASSTRIB", "CCLASSTRIB_IS"}},
    {"TB_RTC_MONO_REGRA", {"CCLASSTRIB"}}, {"TBNFSAIDAITEM", {"CCLASSTRIB", "CCLASSTRIB_IS"}},
    {"TBNFSERV_RTC", {"CCLASSTRIB"}},      {"TB_RPS", {"NFSE_CCLASSTRIB"}},
    {"TB_CTE", {"RTC_CCLASSTRIB"}},        {"TBEMPRESA", {"EMP_NFSE_CCLASSTRIB"}}};

}  // namespace

TRepositorioCatalogoRTC::TRepositorioCatalogoRTC(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCatalogoRTC())) {}

// The CST travels in the generic Classificacao field; RegistroDe is the exact reverse and must be
// changed together with this.
framework::TCamposCadastro TRepositorioCatalogoRTC::CamposDe(const TClassificacaoRTC& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Classificacao = Dados.CST;
    return c;
}

void TRepositorioCatalogoRTC::RegistroDe(TClassificacaoRTC& Dados,
                                         const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.CST = Campos.Classificacao;
}

bool TRepositorioCatalogoRTC::Iguais(const TClassificacaoRTC& A, const TClassificacaoRTC& B) const {
    return A == B;
}

// Each name is preceded by a comma so that the result can follow an existing column list: ",
// TIPO_ALIQUOTA, P_RED_IBS" and so on.
QString TRepositorioCatalogoRTC::ColunasAdicionais(bool) const {
    QString s;
    for (const char* c : kColunasCatalogoRTC)
        s += QStringLiteral(", ") + QLatin1String(c);
    return s;
}

// The base fills the record first, and then the seven further columns are added. A column added to
// kColunasCatalogoRTC needs a line here and another in AjustarParametros.
TClassificacaoRTC TRepositorioCatalogoRTC::Ler(const framework::TLinhaCadastro& Linha) {
    TClassificacaoRTC r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.TipoAliquota = Linha.Valor(QStringLiteral("TIPO_ALIQUOTA")).toString();
    r.ReducaoIBS = MoedaDe(Linha.Valor(QStringLiteral("P_RED_IBS")));
    r.ReducaoCBS = MoedaDe(Linha.Valor(QStringLiteral("P_RED_CBS")));
    r.NFe = Marcado(Linha.Valor(QStringLiteral("IND_NFE")));
    r.NFCe = Marcado(Linha.Valor(QStringLiteral("IND_NFCE")));
    r.CTe = Marcado(Linha.Valor(QStringLiteral("IND_CTE")));
    r.CTeOS = Marcado(Linha.Valor(QStringLiteral("IND_CTEOS")));
    return r;
}

// Extends the three pieces of the write commands in step. For IND_NFE they gain ", IND_NFE", ",
// :IND_NFE" and ", IND_NFE = :IND_NFE", so each parameter bears the name of its column.
void TRepositorioCatalogoRTC::AjustarComandos(QString& Colunas, QString& Parametros,
                                              QString& Atribuicoes) {
    for (const char* c : kColunasCatalogoRTC) {
        const QString n = QLatin1String(c);
        Colunas += ", " + n;
        Parametros += ", :" + n;
        Atribuicoes += ", " + n + " = :" + n;
    }
}

// Binds the parameters that AjustarComandos named, so the two must cover the same columns. The
// flags are written as "1" or "0", the form that Marcado and the document filter expect.
void TRepositorioCatalogoRTC::AjustarParametros(platform::db::Query& Consulta, TAcaoCadastroSimples,
                                                const TClassificacaoRTC& Dados) {
    auto flag = [&](const char* nome, bool v) {
        Consulta.ParamByName(QLatin1String(nome)).SetAsString(v ? "1" : "0");
    };
    Consulta.ParamByName(QStringLiteral("TIPO_ALIQUOTA")).SetAsString(Dados.TipoAliquota);
    Consulta.ParamByName(QStringLiteral("P_RED_IBS")).SetAsCurrency(Dados.ReducaoIBS);
    Consulta.ParamByName(QStringLiteral("P_RED_CBS")).SetAsCurrency(Dados.ReducaoCBS);
    flag("IND_NFE", Dados.NFe);
    flag("IND_NFCE", Dados.NFCe);
    flag("IND_CTE", Dados.CTe);
    flag("IND_CTEOS", Dados.CTeOS);
}

// Adds to each flag column a companion field for display, such as IND_NFE_MARCA, which holds a
// check mark or nothing. The flag columns themselves keep their stored values.
void TRepositorioCatalogoRTC::Carregar(platform::db::MemoryTable& Destino) {
    TRepositorioGravacaoFireDAC::Carregar(Destino);
    const char* const flags[] = {"IND_NFE", "IND_NFCE", "IND_CTE", "IND_CTEOS"};
    for (const char* f : flags) {
        // A list loaded again keeps the fields of the last load.
        if (Destino.FieldIndex(QLatin1String(f) + QStringLiteral("_MARCA")) >= 0)
            continue;
        platform::db::MemoryField marca;
        marca.name = QLatin1String(f) + QStringLiteral("_MARCA");
        marca.size = 1;
        marca.readOnly = true;
        Destino.AddField(marca);
    }
    // Runs after every load, also when the fields already exist, because the marks belong to the
    // rows just read.
    for (bool mais = Destino.First(); mais && !Destino.Eof(); mais = Destino.Next())
        for (const char* f : flags)
            Destino.SetValue(
                QLatin1String(f) + QStringLiteral("_MARCA"),
                Marcado(Destino.Value(QLatin1String(f))) ? QString::fromUtf8("✔") : QString());
    // The loop ends past the last row, so the table is put back on the first.
    Destino.First();
}

// Builds a query that returns one row if the code in CODIGO is used anywhere and none otherwise.
// TB_RTC_REGRA, with both columns present, contributes "exists (select 1 from TB_RTC_REGRA where
// CCLASSTRIB = :CODIGO or CCLASSTRIB_IS = :CODIGO)".
QString ConsultaClassificacaoEmUsoRTC(platform::db::Connection& Conexao) {
    QStringList condicoes;
    for (const auto& uso : kUsos) {
        QStringList comparacoes;
        for (const char* coluna : uso.Colunas) {
            platform::db::Query q(Conexao);
            // Naming a missing table or column would make the whole statement fail, so each pair
            // is first looked up in Firebird's system table. A count always returns a row, hence
            // no test for an empty result.
            q.Open(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where "
                                  "RDB$RELATION_NAME = ? and RDB$FIELD_NAME = ?"),
                   {QString::fromLatin1(uso.Tabela), QString::fromLatin1(coluna)});
            const bool existe = q.Fields(0).AsInteger() > 0;
            q.Close();
            if (existe)
                comparacoes << QLatin1String(coluna) + QStringLiteral(" = :CODIGO");
        }
        if (!comparacoes.isEmpty())
            condicoes << QStringLiteral("exists (select 1 from ") + QLatin1String(uso.Tabela) +
                             QStringLiteral(" where ") + comparacoes.join(QStringLiteral(" or ")) +
                             QLatin1Char(')');
    }
    // RDB$DATABASE has exactly one row, so the conditions alone decide whether anything comes
    // back.
    return QStringLiteral("select 1 from RDB$DATABASE\r\nwhere ") +
           condicoes.join(QStringLiteral("\r\n  or "));
}

// Despite its name this checks the code, not the description: on an insert it must not exist yet,
// and on a delete it must not be in use. A match throws DbError with the message for that action.
void TRepositorioCatalogoRTC::VerificarDescricaoUnica(platform::db::Query& Consulta,
                                                      TAcaoCadastroSimples Acao,
                                                      const TClassificacaoRTC& Original,
                                                      const TClassificacaoRTC& Dados) {
    // An edit has nothing to check here, since ValidarClassificacaoRTC refuses a changed code.
    if (Acao == TAcaoCadastroSimples::csEditar)
        return;
    const bool inclusao = Acao == TAcaoCadastroSimples::csIncluir;
    // A delete looks up the code of the record as it was loaded; an insert uses the one just
    // typed.
    const QString codigo = inclusao ? Dados.Codigo : Original.Codigo;
    Consulta.SetSQL(inclusao ? QStringLiteral("select CCLASSTRIB from TB_RTC_CLASSIFICACAO "
                                              "where CCLASSTRIB = :CODIGO")
                             : ConsultaClassificacaoEmUsoRTC(Consulta.ConnectionRef()));
    // Both queries name their parameter CODIGO, so one assignment serves either of them.
    Consulta.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    Consulta.Open();
    const bool achou = !Consulta.Eof();
    Consulta.Close();
    if (achou)
        throw platform::db::DbError((inclusao ? m::kJaCadastrado : m::kEmUso).arg(codigo));
}

void CarregarClassificacoesRTC(platform::db::Connection& Conexao,
                               TDocumentoClassificacaoRTC Documento,
                               platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    // The filter is either empty or a complete where clause with its own leading space, so it fits
    // between the table name and the ordering.
    q.Open(QStringLiteral("select CCLASSTRIB, CST_IBSCBS, DESCRICAO from TB_RTC_CLASSIFICACAO") +
           FiltroDocumentoClassificacaoRTC(Documento) + QStringLiteral(" order by CCLASSTRIB"));
    Destino.CopyFrom(q);
    q.Close();
}

// Fills in only the code and the four document flags; the other fields of Registro keep what the
// caller had. When it returns false, Registro is unchanged.
bool LerDocumentosClassificacaoRTC(platform::db::Connection& Conexao, const QString& Codigo,
                                   TClassificacaoRTC& Registro) {
    // A code longer than the catalogue's column (a rule may carry one) is not in it.
    if (Codigo.size() > 6)
        return false;
    platform::db::Query q(Conexao);
    q.SetSQL(
        QStringLiteral("select CCLASSTRIB, IND_NFE, IND_NFCE, IND_CTE, IND_CTEOS from "
                       "TB_RTC_CLASSIFICACAO where CCLASSTRIB = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    q.Open();
    const bool achou = !q.Eof();
    if (achou) {
        Registro.Codigo = q.FieldByName(QStringLiteral("CCLASSTRIB")).AsString().trimmed();
        Registro.NFe = Marcado(q.FieldByName(QStringLiteral("IND_NFE")).Value());
        Registro.NFCe = Marcado(q.FieldByName(QStringLiteral("IND_NFCE")).Value());
        Registro.CTe = Marcado(q.FieldByName(QStringLiteral("IND_CTE")).Value());
        Registro.CTeOS = Marcado(q.FieldByName(QStringLiteral("IND_CTEOS")).Value());
    }
    q.Close();
    return achou;
}

}  // namespace tax
