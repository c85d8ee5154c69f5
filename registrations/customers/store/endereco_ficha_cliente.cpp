/*
 * Fills one address block of a customer card from a postal-code lookup. The block's current
 * columns become the search, the service is asked either by postal code or by street, and the
 * answer goes back into the same columns. Writing starts only after the lookup has returned true,
 * so a refusal or an exception leaves the row as it was.
 */
#include "registrations/customers/store/endereco_ficha_cliente.h"

#include "registrations/customers/store/persistencia_ficha_cliente.h"

namespace registrations {

bool PreencherEnderecoFichaCliente(IConsultaCEPFichaCliente* Servico,
                                   TPersistenciaFichaCliente& Persistencia,
                                   TEnderecoConsultaFicha Bloco, TBuscaEnderecoFicha Busca,
                                   QString& Mensagem) {
    Mensagem.clear();
    if (!Servico)
        return false;
    const bool cobranca = Bloco == TEnderecoConsultaFicha::Cobranca;
    const QString prefixo = cobranca ? QStringLiteral("CLI_ENDCOB") : QStringLiteral("CLI_END");
    // The street column does not follow the prefix: billing uses CLI_ENDERECO, and collection uses
    // the bare CLI_ENDCOB, while its postal code is CLI_ENDCOB + CEP = CLI_ENDCOBCEP.
    const QString rua = cobranca ? QStringLiteral("CLI_ENDCOB") : QStringLiteral("CLI_ENDERECO");
    const auto valor = [&Persistencia](const QString& coluna) {
        return Persistencia.Valor(coluna).toString();
    };
    TEnderecoFichaCliente pesquisa;
    pesquisa.CEP = valor(prefixo + "CEP");
    pesquisa.UF = valor(prefixo + "UF");
    pesquisa.Cidade = valor(prefixo + "CIDADE");
    pesquisa.Bairro = valor(prefixo + "BAIRRO");
    pesquisa.Logradouro = valor(rua);

    TEnderecoFichaCliente achado;
    const bool ok = Busca == TBuscaEnderecoFicha::PorCEP
                        ? ConsultarEnderecoPorCEP(*Servico, pesquisa.CEP, achado, Mensagem)
                        : BuscarEnderecoPorLogradouro(*Servico, pesquisa, achado, Mensagem);
    if (!ok)
        return false;
    const auto gravar = [&Persistencia](const QString& coluna, const QString& texto) {
        const int tamanho = Persistencia.TamanhoCampo(QStringLiteral("TBCLIENTE"), coluna);
        // With a size of zero or less the text is stored whole.
        Persistencia.DefinirValor(coluna, tamanho > 0 ? texto.left(tamanho) : texto);
    };
    gravar(prefixo + "CEP", achado.CEP);
    gravar(prefixo + "UF", achado.UF);
    gravar(prefixo + "CIDADE", achado.Cidade);
    gravar(prefixo + "BAIRRO", achado.Bairro);
    gravar(rua, achado.Logradouro);
    return true;
}

}  // namespace registrations
