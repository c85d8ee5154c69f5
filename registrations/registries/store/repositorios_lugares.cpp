/*
 * Stores states and cities, whose extra columns lie outside the common fields. The shared base
 * maps code and description, while the overrides here extend the SQL, bind the added parameters
 * and read the added columns back. Column names must agree between ColunasAdicionais and Ler, and
 * parameter names between AjustarComandos and AjustarParametros, because they are matched as text
 * at run time.
 */
#include "registrations/registries/store/repositorios_lugares.h"

#include "registrations/registries/store/valores_linha.h"

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TCamposCadastro;
using framework::TLinhaCadastro;

TRepositorioUFRegistro::TRepositorioUFRegistro(platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroUF())) {}

// The state's own data is compared through its defaulted operator==, so a field added to that
// struct joins the comparison by itself.
bool TRepositorioUFRegistro::Iguais(const TRegistroUF& A, const TRegistroUF& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.UnidadeFederativa == B.UnidadeFederativa;
}

// The text starts with a comma because it continues a column list. The flag is ignored, so a
// listing and a single read get the same columns.
QString TRepositorioUFRegistro::ColunasAdicionais(bool) const {
    return QStringLiteral(", UF_CODIBGE, UF_ICME, UF_ICMS, UF_FCP");
}

// Only the update's assignments grow, in keeping with PrepararUF, which accepts nothing but edits.
// UF_CODIBGE is left out, so the IBGE code is read but not written by this addition.
void TRepositorioUFRegistro::AjustarComandos(QString&, QString&, QString& Atribuicoes) {
    Atribuicoes += QStringLiteral(", UF_ICME = :ICME, UF_ICMS = :ICMS, UF_FCP = :FCP");
}

void TRepositorioUFRegistro::AjustarParametros(platform::db::Query& Consulta,
                                               TAcaoCadastroSimples Acao,
                                               const TRegistroUF& Dados) {
    // The three parameters are added only to the update's assignments, so for other actions there
    // is nothing to bind.
    if (Acao != TAcaoCadastroSimples::csEditar)
        return;
    Consulta.ParamByName("ICME").SetAsCurrency(Dados.UnidadeFederativa.ICMSInterestadual);
    Consulta.ParamByName("ICMS").SetAsCurrency(Dados.UnidadeFederativa.ICMSInterno);
    Consulta.ParamByName("FCP").SetAsCurrency(Dados.UnidadeFederativa.FCP);
}

TRegistroUF TRepositorioUFRegistro::Ler(const TLinhaCadastro& Linha) {
    // The base reads the common part first, and the state's columns are then added to that record.
    TRegistroUF r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.UnidadeFederativa.CodigoIBGE = InteiroDaLinha(Linha, "UF_CODIBGE");
    r.UnidadeFederativa.ICMSInterestadual = MoedaDaLinha(Linha, "UF_ICME");
    r.UnidadeFederativa.ICMSInterno = MoedaDaLinha(Linha, "UF_ICMS");
    r.UnidadeFederativa.FCP = MoedaDaLinha(Linha, "UF_FCP");
    return r;
}

TRepositorioCidadeRegistro::TRepositorioCidadeRegistro(platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCidades())) {}

bool TRepositorioCidadeRegistro::Iguais(const TRegistroCidade& A, const TRegistroCidade& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.CodigoPais == B.CodigoPais &&
           A.SiglaUF == B.SiglaUF;
}

QString TRepositorioCidadeRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(", CID_UF, CID_PAIS");
    // Only a listing needs the country's name. When no country matches, coalesce falls back to the
    // code as text, so an unmatched 99 shows as "99"; "first 1" keeps the subselect to one row, as
    // a scalar subselect must not return more.
    if (Listagem)
        s += QStringLiteral(
            ", coalesce((select first 1 P.DESCRICAO from TB_PAIS P"
            " where P.COD_BACEN = TBCIDADE.CID_PAIS), cast(TBCIDADE.CID_PAIS as varchar(11)))"
            " as PAIS_NOME");
    return s;
}

// Columns and parameters must keep the same order, since an insert pairs them by position: CID_UF
// with :UF, CID_PAIS with :PAIS.
void TRepositorioCidadeRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                 QString& Atribuicoes) {
    Colunas += QStringLiteral(", CID_UF, CID_PAIS");
    Parametros += QStringLiteral(", :UF, :PAIS");
    Atribuicoes += QStringLiteral(", CID_UF = :UF, CID_PAIS = :PAIS");
}

void TRepositorioCidadeRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                   TAcaoCadastroSimples,
                                                   const TRegistroCidade& Dados) {
    Consulta.ParamByName("UF").SetAsString(Dados.SiglaUF);
    // A country code of 0 or less means none and is stored as NULL rather than as a number.
    if (Dados.CodigoPais > 0)
        Consulta.ParamByName("PAIS").SetAsInteger(Dados.CodigoPais);
    else
        Consulta.ParamByName("PAIS").Clear();
}

TRegistroCidade TRepositorioCidadeRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroCidade r = TRepositorioGravacaoFireDAC::Ler(Linha);
    // Trimmed so that blanks around the stored letters do not make "SP " and "SP" differ in
    // Iguais.
    r.SiglaUF = Linha.Valor("CID_UF").toString().trimmed();
    r.CodigoPais = InteiroDaLinha(Linha, "CID_PAIS");
    return r;
}

}  // namespace registrations
