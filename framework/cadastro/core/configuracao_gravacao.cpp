/*
 * Flattens the definition declared by a record type into the configuration used by the repository,
 * one field at a time.
 */
#include "framework/cadastro/core/configuracao_gravacao.h"

namespace framework {

TConfiguracaoGravacaoFireDAC ConfiguracaoDaDefinicaoCadastro(const TDefinicaoCadastro& d) {
    TConfiguracaoGravacaoFireDAC c;
    c.Titulo = d.Titulo;
    c.Tabela = d.Tabela;
    c.Chave = d.Chave;
    c.Descricao = d.Descricao;
    c.Gerador = d.Gerador;
    c.Observacao = d.Observacao;
    c.ChavePai = d.ChavePai;
    c.CampoInicial = d.CampoInicial;
    c.ValorInicial = d.ValorInicial;
    c.ValorProtegido = d.ValorProtegido;
    c.CampoClassificacao = d.CampoClassificacao;
    c.CampoValor = d.CampoValor;
    c.BloquearEdicaoProtegida = d.BloquearEdicaoProtegida;
    // Only these three rules are carried over from Regras. A field added to both structures must
    // also be copied here, or it silently keeps its default.
    c.CodigoManual = d.Regras.CodigoManual;
    c.CodigoNumericoManual = d.Regras.CodigoNumericoManual;
    c.LimiteObservacao = d.Regras.LimiteObservacao;
    c.DescricaoUnica = d.DescricaoUnica;
    return c;
}

}  // namespace framework
