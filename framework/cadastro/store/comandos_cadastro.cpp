/*
 * Turns the definition of a registry into SQL text and parameter values, and turns rows read back
 * into a record. Table and column names are concatenated into the statements, so the constructor
 * checks them once and the other methods rely on that. The select gives the columns fixed aliases,
 * which LerCampos and Protegido look up whatever the real names are. Statement and parameters are
 * built by separate methods that test the same definition fields, so an optional column has to be
 * added or removed in both.
 */
#include "framework/cadastro/store/comandos_cadastro.h"

#include "platform/db/cached_updates.h"
#include "platform/db/errors.h"

namespace framework {

using platform::db::Query;

namespace {

// An empty name stands for an optional column that the registry does not have, so it passes here;
// the constructor tests the mandatory names separately.
void Checar(const QString& nome) {
    if (!nome.isEmpty())
        platform::db::CheckIdentifier(nome);
}

// Removes spaces at the end only: " AB  " becomes " AB". Fixed-length CHAR columns come back
// padded with them, which would break comparisons of codes.
QString SemBrancosFinais(QString s) {
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

}  // namespace

TLinhaCadastro TLinhaCadastro::DaConsulta(const Query& Consulta) {
    TLinhaCadastro l;
    for (int i = 0; i < Consulta.FieldCount(); ++i)
        l.Definir(Consulta.Fields(i).Name(), Consulta.Fields(i).Value());
    return l;
}

TLinhaCadastro TLinhaCadastro::DaLista(const platform::db::MemoryTable& Lista) {
    TLinhaCadastro l;
    for (int i = 0; i < Lista.FieldCount(); ++i)
        l.Definir(Lista.FieldDef(i).name, Lista.Value(Lista.FieldDef(i).name));
    return l;
}

// ValorInicial and ValorProtegido are left out of the identifier check because they are never part
// of the SQL text: the first is bound as a parameter, the second is compared in memory.
TComandosCadastro::TComandosCadastro(const TConfiguracaoGravacaoFireDAC& Definicao)
    : FDef(Definicao) {
    for (const QString* n :
         {&FDef.Tabela, &FDef.Chave, &FDef.Descricao, &FDef.Gerador, &FDef.Observacao,
          &FDef.ChavePai, &FDef.CampoInicial, &FDef.CampoClassificacao, &FDef.CampoValor})
        Checar(*n);
    if (FDef.Tabela.isEmpty() || FDef.Chave.isEmpty() || FDef.Descricao.isEmpty())
        throw platform::db::UsageError("Definição de cadastro sem tabela, chave ou descrição.");
}

// Adicionais follows the last column directly, so it has to bring its own leading comma.
QString TComandosCadastro::Colunas(const QString& Adicionais) const {
    QString s = FDef.CodigoNumerico()
                    ? QString("select cast(%1 as integer) as CODIGO, %2 as DESCRICAO")
                    : QString("select %1 as CODIGO, %2 as DESCRICAO");
    s = s.arg(FDef.Chave, FDef.Descricao);
    if (!FDef.ChavePai.isEmpty())
        s += ", " + FDef.ChavePai + " as CODIGOPAI";
    // A note with a length limit is read as the plain column; one without is cast to a text blob
    // in ISO8859_1, the same cast that Comando puts around the parameter.
    if (FDef.LimiteObservacao > 0)
        s += ", " + FDef.Observacao + " as OBSERVACAO";
    else if (!FDef.Observacao.isEmpty())
        s += QString(", cast(%1 as blob sub_type text character set ISO8859_1) as OBSERVACAO")
                 .arg(FDef.Observacao);
    if (!FDef.CampoClassificacao.isEmpty())
        s += ", " + FDef.CampoClassificacao + " as CLASSIFICACAO";
    if (!FDef.CampoValor.isEmpty())
        s += ", " + FDef.CampoValor + " as VALOR";
    // Without CampoInicial there is no PROTECAO column; Protegido then compares an empty text with
    // a non-empty one and answers false.
    if (!FDef.ValorProtegido.isEmpty() && !FDef.CampoInicial.isEmpty())
        s += ", " + FDef.CampoInicial + " as PROTECAO";
    return s + Adicionais + " from " + FDef.Tabela;
}

// Whoever uses this filter must also fill its parameters, through DefinirChave or
// DefinirParametros. Adicional is appended as it is and needs a leading space.
QString TComandosCadastro::FiltroChave(const QString& Adicional) const {
    QString s = " where " + FDef.Chave + " = :CHAVE";
    if (!FDef.ChavePai.isEmpty())
        s += " and " + FDef.ChavePai + " = :CHAVEPAI";
    return s + Adicional;
}

// For a numeric registry "0012" gives 12 and " 7 " gives 7. A text that is not a whole number,
// such as "12A", is passed on unchanged instead of turning into zero.
QVariant TComandosCadastro::CodigoParaBanco(const QString& Codigo) const {
    if (!FDef.CodigoNumerico())
        return Codigo;
    bool ok = false;
    const qint64 n = Codigo.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(Codigo);
}

void TComandosCadastro::DefinirChave(Query& Consulta, const TCamposCadastro& Campos) const {
    Consulta.ParamByName("CHAVE").SetValue(CodigoParaBanco(Campos.Codigo));
    if (!FDef.ChavePai.isEmpty())
        Consulta.ParamByName("CHAVEPAI").SetAsInteger(Campos.CodigoPai);
}

// Columns that the definition lacks keep the default of the record. Only the code loses its
// trailing spaces; the description is taken as stored.
TCamposCadastro TComandosCadastro::LerCampos(const TLinhaCadastro& l) const {
    TCamposCadastro c;
    c.Codigo = SemBrancosFinais(l.Valor("CODIGO").toString());
    c.Descricao = l.Valor("DESCRICAO").toString();
    if (!FDef.ChavePai.isEmpty())
        c.CodigoPai = l.Valor("CODIGOPAI").toInt();
    if (!FDef.Observacao.isEmpty())
        c.Observacao = l.Valor("OBSERVACAO").toString();
    if (!FDef.CampoClassificacao.isEmpty())
        c.Classificacao = l.Valor("CLASSIFICACAO").toString();
    if (!FDef.CampoValor.isEmpty()) {
        const QVariant v = l.Valor("VALOR");
        // A value that does not arrive as Currency goes through double and is rounded to
        // ten-thousandths: 12.34 becomes the raw 123400. Rounding matters because the product may
        // fall just below the whole number.
        c.Valor = v.metaType() == QMetaType::fromType<platform::base::Currency>()
                      ? v.value<platform::base::Currency>()
                      : platform::base::Currency::FromRaw(qRound64(v.toDouble() * 10000));
    }
    return c;
}

bool TComandosCadastro::Protegido(const TLinhaCadastro& l) const {
    return !FDef.ValorProtegido.isEmpty() &&
           SemBrancosFinais(l.Valor("PROTECAO").toString()) == FDef.ValorProtegido;
}

QString TComandosCadastro::ProximoCodigo(platform::db::Connection& Conexao) const {
    // An empty table gives 0 through the coalesce, so its first code is 1.
    const qint64 maximo =
        Conexao
            .ExecScalar(QString("select coalesce(max(%1), 0) from %2").arg(FDef.Chave, FDef.Tabela))
            .toLongLong();
    if (FDef.Gerador.isEmpty())
        return QString::number(maximo + 1);
    // A step of 0 reads the generator without moving it.
    const qint64 atual =
        Conexao.ExecScalar(QString("select gen_id(%1, 0) from RDB$DATABASE").arg(FDef.Gerador))
            .toLongLong();
    // The step carries a lagging generator past the table: with maximum 50 and generator 47 it is
    // 4, giving 51. With the generator at 60 it would be -9, so it is raised to 1, giving 61. A
    // generator is not rolled back with the transaction, so an abandoned insert leaves a gap.
    qint64 passo = maximo - atual + 1;
    if (passo <= 0)
        passo = 1;
    return Conexao
        .ExecScalar(
            QString("select gen_id(%1, cast(? as bigint)) from RDB$DATABASE").arg(FDef.Gerador),
            {passo})
        .toString();
}

// The table must be reserved where a read decides what is written: uniqueness of the description
// on insert and edit, and the maximum plus one on an insert with neither manual code nor
// generator. A delete needs no reservation.
bool TComandosCadastro::PrecisaReserva(TAcaoCadastroSimples Acao) const {
    return (FDef.DescricaoUnica && Acao != TAcaoCadastroSimples::csExcluir) ||
           (Acao == TAcaoCadastroSimples::csIncluir && !FDef.CodigoManual &&
            FDef.Gerador.isEmpty());
}

void TComandosCadastro::VerificarTextos(const TCamposCadastro& Dados,
                                        const QString& CharSet) const {
    // Only ISO8859_1 is checked; with another character set the texts go on unexamined.
    if (CharSet.compare("ISO8859_1", Qt::CaseInsensitive) != 0)
        return;
    const QList<QPair<QString, const QString*>> textos{
        {FDef.Chave, &Dados.Codigo},
        {FDef.Descricao, &Dados.Descricao},
        {FDef.Observacao, &Dados.Observacao},
        {FDef.CampoClassificacao, &Dados.Classificacao}};
    for (const auto& [coluna, texto] : textos) {
        if (coluna.isEmpty())
            continue;
        for (QChar c : *texto) {
            // ISO8859_1 covers U+0000 to U+00FF, so "ç" (U+00E7) passes while "€" (U+20AC) is
            // refused.
            if (c.unicode() > 0xFF)
                throw platform::db::TextEncodingError(
                    QString::fromUtf8("O texto informado em %1 contém caracteres não aceitos "
                                      "pelo banco de dados (%2).")
                        .arg(coluna, CharSet));
        }
    }
}

// The three lists grow side by side so that column and parameter positions match in an insert. A
// delete returns before Ajustar is called, and an insert ignores Filtro.
QString TComandosCadastro::Comando(
    TAcaoCadastroSimples Acao, const QString& Filtro,
    const std::function<void(QString&, QString&, QString&)>& Ajustar) const {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return "delete from " + FDef.Tabela + Filtro;
    const QString obsParam =
        FDef.LimiteObservacao > 0
            ? QStringLiteral(":OBSERVACAO")
            : QStringLiteral("cast(:OBSERVACAO as blob sub_type text character set ISO8859_1)");
    QString colunas = FDef.Chave + ", " + FDef.Descricao;
    QString parametros = ":CODIGO, :DESCRICAO";
    QString atribuicoes = FDef.Chave + " = :CODIGO, " + FDef.Descricao + " = :DESCRICAO";
    if (!FDef.Observacao.isEmpty()) {
        colunas += ", " + FDef.Observacao;
        parametros += ", " + obsParam;
        atribuicoes += ", " + FDef.Observacao + " = " + obsParam;
    }
    if (!FDef.CampoClassificacao.isEmpty()) {
        colunas += ", " + FDef.CampoClassificacao;
        parametros += ", :CLASSIFICACAO";
        atribuicoes += ", " + FDef.CampoClassificacao + " = :CLASSIFICACAO";
    }
    if (!FDef.CampoValor.isEmpty()) {
        colunas += ", " + FDef.CampoValor;
        parametros += ", :VALOR";
        atribuicoes += ", " + FDef.CampoValor + " = :VALOR";
    }
    if (Ajustar)
        Ajustar(colunas, parametros, atribuicoes);
    // An edit leaves here, so the parent and the initial value are written by inserts only.
    if (Acao == TAcaoCadastroSimples::csEditar)
        return "update " + FDef.Tabela + " set " + atribuicoes + Filtro;
    if (!FDef.ChavePai.isEmpty()) {
        colunas += ", " + FDef.ChavePai;
        parametros += ", :CHAVEPAI";
    }
    if (!FDef.CampoInicial.isEmpty()) {
        colunas += ", " + FDef.CampoInicial;
        parametros += ", :VALORINICIAL";
    }
    return QString("insert into %1 (%2) values (%3)").arg(FDef.Tabela, colunas, parametros);
}

void TComandosCadastro::DefinirParametros(Query& q, TAcaoCadastroSimples Acao,
                                          const TCamposCadastro& Original,
                                          const TCamposCadastro& Dados) const {
    // A delete has only the parameters of its filter, so nothing else may be set.
    if (Acao == TAcaoCadastroSimples::csExcluir) {
        DefinirChave(q, Original);
        return;
    }
    if (Acao == TAcaoCadastroSimples::csEditar) {
        // The filter takes the code as it was read while :CODIGO takes the new one; changing 5 to
        // 8 thus updates the row whose key is still 5.
        q.ParamByName("CHAVE").SetValue(CodigoParaBanco(Original.Codigo));
    }
    // The same name serves the value list of an insert and the filter of an edit.
    if (!FDef.ChavePai.isEmpty())
        q.ParamByName("CHAVEPAI").SetAsInteger(Dados.CodigoPai);
    if (Acao == TAcaoCadastroSimples::csIncluir && !FDef.CampoInicial.isEmpty())
        q.ParamByName("VALORINICIAL").SetAsString(FDef.ValorInicial);
    q.ParamByName("CODIGO").SetValue(CodigoParaBanco(Dados.Codigo));
    q.ParamByName("DESCRICAO").SetAsString(Dados.Descricao);
    if (!FDef.Observacao.isEmpty())
        q.ParamByName("OBSERVACAO").SetAsString(Dados.Observacao);
    if (!FDef.CampoClassificacao.isEmpty())
        q.ParamByName("CLASSIFICACAO").SetAsString(Dados.Classificacao);
    if (!FDef.CampoValor.isEmpty())
        q.ParamByName("VALOR").SetAsCurrency(Dados.Valor);
}

}  // namespace framework
