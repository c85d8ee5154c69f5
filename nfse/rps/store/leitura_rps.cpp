/*
 * Turns the event columns of an RPS row into a plain struct and checks codes against two code
 * tables. The event reader asks only for an ILinhaRPS, so the current row of a query and a row of
 * a cached table pass through the same code. The two code checks each hand their own SQL to one
 * helper, which screens the code before it queries.
 */
#include "nfse/rps/store/leitura_rps.h"

#include "platform/db/connection.h"

namespace nfse {
namespace {

bool Cadastrado(platform::db::Connection& conexao, const QString& sql, const QString& codigo) {
    // Trimmed before both the length check and the lookup, so " 010101 " is searched as "010101"
    // and blanks alone count as empty.
    const QString c = codigo.trimmed();
    // No code of either table is longer than the RPS's own code columns.
    if (c.isEmpty() || c.size() > 20)
        return false;
    // A count yields a row even without a match, so an unknown code gives 0 and thus false.
    return conexao.ExecScalar(sql, {c}).toInt() > 0;
}

}  // namespace

TDadosEventoNFSe LerEventoNFSe(const ILinhaRPS& ALinha) {
    TDadosEventoNFSe e;
    e.Nome = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_NOME"));
    e.Inicio = DataHoraDaLinha(ALinha, QStringLiteral("NFSE_EVT_INICIO"));
    e.Fim = DataHoraDaLinha(ALinha, QStringLiteral("NFSE_EVT_FIM"));
    e.Municipio = InteiroDaLinha(ALinha, QStringLiteral("NFSE_EVT_MUNICIPIO"));
    e.MunicipioPrestacao = InteiroDaLinha(ALinha, QStringLiteral("NFSE_EVT_MUN_PRESTACAO"));
    e.Identificador = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_ID"));
    e.CEP = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_CEP"));
    e.Logradouro = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_LOGRADOURO"));
    e.Numero = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_NUMERO"));
    e.Complemento = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_COMPLEMENTO"));
    e.Bairro = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_BAIRRO"));
    e.CidadeExterior = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_CIDADE_EXT"));
    e.RegiaoExterior = TextoDaLinha(ALinha, QStringLiteral("NFSE_EVT_REGIAO_EXT"));
    return e;
}

bool CodigoNacionalCadastrado(platform::db::Connection& AConexao, const QString& ACodigo) {
    // The cast fixes the parameter at 20 characters, the same limit the helper checks, so the two
    // have to change together.
    return Cadastrado(
        AConexao,
        QStringLiteral(
            "select count(*) from TB_NFSE_CTRIBNAC where CODIGO = cast(:C as varchar(20))"),
        ACodigo);
}

bool CodigoNBSCadastrado(platform::db::Connection& AConexao, const QString& ACodigo) {
    return Cadastrado(
        AConexao,
        QStringLiteral("select count(*) from TB_NFSE_NBS where CODIGO = cast(:C as varchar(20))"),
        ACodigo);
}

}  // namespace nfse
