/*
 * Maps vehicles and vehicle models to their tables by filling in the steps the framework's write
 * repository leaves open. For a vehicle, the shared code and description travel through CamposDe
 * and RegistroDe, while the six choices need their own columns, parameters and reading code, which
 * must agree with each other by name. For a model there are no extra columns; what is particular
 * to it is the numbering within a brand and the search for a name already in use.
 */
#include "registrations/vehicles/store/repositorios_carro.h"

#include "platform/db/query.h"

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TCamposCadastro;
using framework::TLinhaCadastro;

namespace {

// A null column reads as 0, which is also how TDadosVeiculo marks a choice not made.
int Inteiro(const TLinhaCadastro& Linha, const char* Nome) {
    return Linha.Valor(QString::fromLatin1(Nome)).toInt();
}

}  // namespace

TRepositorioCarroRegistro::TRepositorioCarroRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCarros())) {}

// Carries only the fields the framework knows. The choices in Veiculo are left out here and reach
// the statement through AjustarParametros.
TCamposCadastro TRepositorioCarroRegistro::CamposDe(const TRegistroCarro& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.CodigoPai = Dados.CodigoPai;
    return c;
}

// The reverse of CamposDe; Veiculo is left as it was, so Ler has to fill it separately.
void TRepositorioCarroRegistro::RegistroDe(TRegistroCarro& Dados,
                                           const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.CodigoPai = Campos.CodigoPai;
}

// Compares the choices as well as the shared fields. A field added to TDadosVeiculo must be added
// here too, or two records that differ only in it would count as equal.
bool TRepositorioCarroRegistro::Iguais(const TRegistroCarro& A, const TRegistroCarro& B) const {
    const TDadosVeiculo& a = A.Veiculo;
    const TDadosVeiculo& b = B.Veiculo;
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.CodigoPai == B.CodigoPai &&
           a.Marca == b.Marca && a.Modelo == b.Modelo && a.Cor == b.Cor &&
           a.Combustivel == b.Combustivel && a.AnoFabricacao == b.AnoFabricacao &&
           a.AnoModelo == b.AnoModelo;
}

// The text starts with a comma because it continues a column list. The names are fetched by
// subqueries rather than joins, so a vehicle whose brand, model or colour finds no match stays in
// the list with a null name.
QString TRepositorioCarroRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(
        ", ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, ID_COMBUSTIVEL, ANO_FABRICACAO, "
        "ANO_MODELO");
    // The model is looked up by brand and number together. Number 1 exists in more than one brand,
    // so the number alone could match several rows, and a subquery used as a column may return
    // only one.
    if (Listagem)
        s += QStringLiteral(
            ", (select MA.DESCRICAO from TB_CARROMARCA MA"
            " where MA.ID_CARROMARCA = TB_CARRO.ID_CARROMARCA) as MARCA_NOME"
            ", (select MO.DESCRICAO from TB_CARROMODELO MO"
            " where MO.ID_CARROMARCA = TB_CARRO.ID_CARROMARCA"
            " and MO.ID_CARROMODELO = TB_CARRO.ID_CARROMODELO) as MODELO_NOME"
            ", (select CO.DESCRICAO from TB_CARROCOR CO"
            " where CO.ID_CARROCOR = TB_CARRO.ID_CARROCOR) as COR_NOME");
    return s;
}

// Extends the three pieces of the write commands: columns and parameters for the insert,
// assignments for the update. Columns and parameters pair up by position, so a new column has to
// take the same place in both lists, and needs its own assignment as well.
void TRepositorioCarroRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                QString& Atribuicoes) {
    Colunas += QStringLiteral(
        ", ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, ID_COMBUSTIVEL, ANO_FABRICACAO, "
        "ANO_MODELO");
    Parametros +=
        QStringLiteral(", :MARCA, :MODELO, :COR, :COMBUSTIVEL, :ANO_FABRICACAO, :ANO_MODELO");
    Atribuicoes += QStringLiteral(
        ", ID_CARROMARCA = :MARCA, ID_CARROMODELO = :MODELO, ID_CARROCOR = :COR, "
        "ID_COMBUSTIVEL = :COMBUSTIVEL, ANO_FABRICACAO = :ANO_FABRICACAO, ANO_MODELO = "
        ":ANO_MODELO");
}

// Binds the parameters named in AjustarComandos; a name changed there must change here. The action
// is ignored, as the values are the same whichever command is being filled.
void TRepositorioCarroRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                  TAcaoCadastroSimples,
                                                  const TRegistroCarro& Dados) {
    const TDadosVeiculo& v = Dados.Veiculo;
    Consulta.ParamByName("MARCA").SetAsInteger(v.Marca);
    Consulta.ParamByName("MODELO").SetAsInteger(v.Modelo);
    Consulta.ParamByName("COR").SetAsInteger(v.Cor);
    Consulta.ParamByName("COMBUSTIVEL").SetAsInteger(v.Combustivel);
    Consulta.ParamByName("ANO_FABRICACAO").SetAsInteger(v.AnoFabricacao);
    Consulta.ParamByName("ANO_MODELO").SetAsInteger(v.AnoModelo);
}

// The base reads the shared fields and the choices are added on top. The names of brand, model and
// colour are not kept in the record; they exist only as columns of the list.
TRegistroCarro TRepositorioCarroRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroCarro r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.Veiculo.Marca = Inteiro(Linha, "ID_CARROMARCA");
    r.Veiculo.Modelo = Inteiro(Linha, "ID_CARROMODELO");
    r.Veiculo.Cor = Inteiro(Linha, "ID_CARROCOR");
    r.Veiculo.Combustivel = Inteiro(Linha, "ID_COMBUSTIVEL");
    r.Veiculo.AnoFabricacao = Inteiro(Linha, "ANO_FABRICACAO");
    r.Veiculo.AnoModelo = Inteiro(Linha, "ANO_MODELO");
    return r;
}

TRepositorioCarroModeloRegistro::TRepositorioCarroModeloRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCarroModelos())) {}

TCamposCadastro TRepositorioCarroModeloRegistro::CamposDe(const TRegistroCarroModelo& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.CodigoPai = Dados.CodigoPai;
    return c;
}

void TRepositorioCarroModeloRegistro::RegistroDe(TRegistroCarroModelo& Dados,
                                                 const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.CodigoPai = Campos.CodigoPai;
}

bool TRepositorioCarroModeloRegistro::Iguais(const TRegistroCarroModelo& A,
                                             const TRegistroCarroModelo& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.CodigoPai == B.CodigoPai;
}

// Takes the brand's highest number plus one. A brand without models gives max = null, which
// coalesce turns into 0, so the first number is 1; a brand holding 1 and 2 gives 3. Gaps below the
// highest are not filled, but a deleted highest number is given out again. Two writers reading the
// same maximum would get the same number, hence the need for the table reservation.
QString TRepositorioCarroModeloRegistro::ProximoCodigo(int CodigoPai) {
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // definition; the brand is bound as a value.
    const qint64 maximo =
        FConexao
            .ExecScalar(QString("select coalesce(max(%1), 0) from %2 where %3 = ?")
                            .arg(FDefinicao.Chave, FDefinicao.Tabela, FDefinicao.ChavePai),
                        {CodigoPai})
            .toLongLong();
    return QString::number(maximo + 1);
}

void TRepositorioCarroModeloRegistro::VerificarDescricaoUnica(platform::db::Query& Consulta,
                                                              TAcaoCadastroSimples Acao,
                                                              const TRegistroCarroModelo& Original,
                                                              const TRegistroCarroModelo& Dados) {
    // A deletion brings no name into the table, so there is nothing to compare.
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return;
    QString sql = QString("select %1 from %2 where %3 = :DESCRICAO")
                      .arg(FDefinicao.Chave, FDefinicao.Tabela, FDefinicao.Descricao);
    const bool editar = Acao == TAcaoCadastroSimples::csEditar;
    // When FORD 1 (brand 2) is edited, the condition becomes not (number = 1 and brand = 2), which
    // hides that one row and still finds FIAT 1. Leaving out by number alone would hide FIAT 1 too
    // and let its name be used twice.
    if (editar)
        sql += QString("\nand not (%1 = :CODIGO and %2 = :MARCA)")
                   .arg(FDefinicao.Chave, FDefinicao.ChavePai);
    Consulta.SetSQL(sql);
    Consulta.ParamByName("DESCRICAO").SetAsString(Dados.Descricao);
    // These two parameters exist in the SQL only on an edit, so they are bound under the same
    // condition that added them. They come from Original, the key under which the row is stored.
    if (editar) {
        Consulta.ParamByName("CODIGO").SetValue(FComandos.CodigoParaBanco(Original.Codigo));
        Consulta.ParamByName("MARCA").SetAsInteger(Original.CodigoPai);
    }
    Consulta.Open();
    // One row is enough to refuse, so nothing is fetched from it; the answer is taken before Close
    // ends the result.
    const bool existe = !Consulta.Eof();
    Consulta.Close();
    if (existe)
        throw platform::db::DbError(framework::mensagens_cadastro::kDescricaoJaCadastrada);
}

}  // namespace registrations
