/*
 * Fits the IPI settings to the generic repository by converting records to and from its common
 * fields and adding the PC_BC column to its reads and writes. The CST is trimmed on reading and
 * padded on writing, so the rest of the program works with the short form.
 */
#include "tax/tabelaipi/store/repositorio_tabela_ipi.h"

#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

TRepositorioTabelaIPIRegistro::TRepositorioTabelaIPIRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoTabelaIPI())) {}

framework::TCamposCadastro TRepositorioTabelaIPIRegistro::CamposDe(
    const TRegistroTabelaIPI& Dados) const {
    // BaseCalculo has no place in these fields; it travels through Ler and AjustarParametros
    // instead.
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    c.Valor = Dados.Valor;
    return c;
}

void TRepositorioTabelaIPIRegistro::RegistroDe(TRegistroTabelaIPI& Dados,
                                               const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
    Dados.Valor = Campos.Valor;
}

bool TRepositorioTabelaIPIRegistro::Iguais(const TRegistroTabelaIPI& A,
                                           const TRegistroTabelaIPI& B) const {
    return TabelaIPIIgual(A, B);
}

QString TRepositorioTabelaIPIRegistro::ColunasAdicionais(bool) const {
    return QStringLiteral(", PC_BC");
}

TRegistroTabelaIPI TRepositorioTabelaIPIRegistro::Ler(const framework::TLinhaCadastro& Linha) {
    TRegistroTabelaIPI r = TRepositorioGravacaoFireDAC::Ler(Linha);
    // Removes the padding, so "5 " becomes "5" and equals what the form returns.
    r.Observacao = r.Observacao.trimmed();
    r.BaseCalculo = MoedaDe(Linha.Valor("PC_BC"));
    return r;
}

void TRepositorioTabelaIPIRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                    QString& Atribuicoes) {
    // The three pieces extend one insert and one update, so column and parameter must stay in step
    // with the name bound in AjustarParametros. Each starts with a comma because it follows
    // existing text.
    Colunas += QStringLiteral(", PC_BC");
    Parametros += QStringLiteral(", :PC_BC");
    Atribuicoes += QStringLiteral(", PC_BC = :PC_BC");
}

void TRepositorioTabelaIPIRegistro::AjustarParametros(platform::db::Query& Consulta,
                                                      framework::TAcaoCadastroSimples,
                                                      const TRegistroTabelaIPI& Dados) {
    // leftJustified pads but does not cut, so the limit of two characters rests on the validation.
    Consulta.ParamByName("OBSERVACAO").SetAsString(Dados.Observacao.leftJustified(2, ' '));
    Consulta.ParamByName("PC_BC").SetAsCurrency(Dados.BaseCalculo);
}

void TRepositorioTabelaIPIRegistro::Carregar(platform::db::MemoryTable& Destino) {
    // The rows must be loaded first, since the PC_BC_TEXTO and VALOR_TEXTO columns are made from
    // their values.
    TRepositorioGravacaoFireDAC::Carregar(Destino);
    AdicionarTextosPercentuais(Destino, {"PC_BC", "VALOR"});
}

}  // namespace tax
