/*
 * Stores and reads the PIS or COFINS settings through the generic repository, adding what that one
 * does not know: the calculation base and the nature of revenue. The tax given to the constructor
 * selects the table by way of DefinicaoTabelaPisCofins. Generic fields pass through CamposDe and
 * RegistroDe, the two extra columns through AjustarComandos and AjustarParametros on writing and
 * through Ler on reading. The check of the nature against the CST hangs on the unique-description
 * check, so it uses the same query object.
 */
#include "tax/tabelapiscofins/store/repositorio_tabela_pis_cofins.h"

#include "platform/db/errors.h"
#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

TRepositorioTabelaPisCofinsRegistro::TRepositorioTabelaPisCofinsRegistro(
    platform::db::Connection& Conexao, TTributoPisCofins Tributo)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoTabelaPisCofins(Tributo))),
      FTributo(Tributo) {}

// BaseCalculo and NaturezaReceita have no place in TCamposCadastro; AjustarParametros writes them
// instead.
framework::TCamposCadastro TRepositorioTabelaPisCofinsRegistro::CamposDe(
    const TRegistroTabelaPisCofins& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    c.Valor = Dados.Valor;
    return c;
}

// Leaves BaseCalculo and NaturezaReceita as they are; Ler fills them from the row afterwards.
void TRepositorioTabelaPisCofinsRegistro::RegistroDe(
    TRegistroTabelaPisCofins& Dados, const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
    Dados.Valor = Campos.Valor;
}

bool TRepositorioTabelaPisCofinsRegistro::Iguais(const TRegistroTabelaPisCofins& A,
                                                 const TRegistroTabelaPisCofins& B) const {
    return TabelaPisCofinsIgual(A, B);
}

QString TRepositorioTabelaPisCofinsRegistro::ColunasAdicionais(bool) const {
    // The leading comma continues a column list already begun. Both names must be selected in
    // either mode, because Ler asks for them by name.
    return QStringLiteral(", PC_BC, ID_NATUREZA");
}

TRegistroTabelaPisCofins TRepositorioTabelaPisCofinsRegistro::Ler(
    const framework::TLinhaCadastro& Linha) {
    TRegistroTabelaPisCofins r = TRepositorioGravacaoFireDAC::Ler(Linha);
    // Padding has to go, as "04 " would not match in CSTUsaNaturezaReceita.
    r.Observacao = r.Observacao.trimmed();
    r.BaseCalculo = MoedaDe(Linha.Valor("PC_BC"));
    // A NULL nature converts to 0, the record's value for none, mirroring AjustarParametros.
    r.NaturezaReceita = Linha.Valor("ID_NATUREZA").toInt();
    return r;
}

void TRepositorioTabelaPisCofinsRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                          QString& Atribuicoes) {
    // The three fragments must name the same columns in the same order, and each parameter needs a
    // value in AjustarParametros.
    Colunas += QStringLiteral(", PC_BC, ID_NATUREZA");
    Parametros += QStringLiteral(", :PC_BC, :ID_NATUREZA");
    Atribuicoes += QStringLiteral(", PC_BC = :PC_BC, ID_NATUREZA = :ID_NATUREZA");
}

void TRepositorioTabelaPisCofinsRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                            framework::TAcaoCadastroSimples,
                                                            const TRegistroTabelaPisCofins& Dados) {
    Consulta.ParamByName("PC_BC").SetAsCurrency(Dados.BaseCalculo);
    // 0 is stored as NULL, so no row points to a nature with ID 0.
    if (Dados.NaturezaReceita == 0)
        Consulta.ParamByName("ID_NATUREZA").Clear();
    else
        Consulta.ParamByName("ID_NATUREZA").SetAsInteger(Dados.NaturezaReceita);
}

void TRepositorioTabelaPisCofinsRegistro::Carregar(platform::db::MemoryTable& Destino) {
    TRepositorioGravacaoFireDAC::Carregar(Destino);
    // Needs the loaded rows, so it follows the base call; the list window shows the percentages
    // from PC_BC_TEXTO and VALOR_TEXTO.
    AdicionarTextosPercentuais(Destino, {"PC_BC", "VALOR"});
}

void TRepositorioTabelaPisCofinsRegistro::VerificarDescricaoUnica(
    platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
    const TRegistroTabelaPisCofins& Original, const TRegistroTabelaPisCofins& Dados) {
    // The framework's check goes first: if it throws, the nature is not looked up and the user
    // sees that error.
    TRepositorioGravacaoFireDAC::VerificarDescricaoUnica(Consulta, Acao, Original, Dados);
    VerificarNaturezaReceita(Consulta, Acao, Dados);
}

void TRepositorioTabelaPisCofinsRegistro::VerificarNaturezaReceita(
    platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
    const TRegistroTabelaPisCofins& Dados) {
    // A deletion needs no valid nature, and for the other CSTs the validator already demands
    // nature 0.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir ||
        !CSTUsaNaturezaReceita(Dados.Observacao))
        return;
    // The CST column holds a list such as "04,06". A substring search is enough for two-digit
    // codes because the comma separates them: "04" is found there, "05" is not, and "07" is not
    // found in "70,71".
    Consulta.SetSQL(
        QStringLiteral("select ID_NATUREZA\r\n"
                       "from TB_NATUREZA_RECEITA_PIS_COFINS\r\n"
                       "where ID_NATUREZA = :ID_NATUREZA and CST containing :CST"));
    Consulta.ParamByName("ID_NATUREZA").SetAsInteger(Dados.NaturezaReceita);
    Consulta.ParamByName("CST").SetAsString(Dados.Observacao);
    Consulta.Open();
    // The result is taken before Close, which ends the row set. An unknown ID and a nature of
    // another CST both give no row and so the same message.
    const bool corresponde = !Consulta.Eof();
    Consulta.Close();
    if (!corresponde)
        throw platform::db::DbError(mensagens_tabelas::kNaturezaDeOutroCST);
}

}  // namespace tax
