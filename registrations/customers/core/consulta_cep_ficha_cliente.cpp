/*
 * Turns a postal code or a street into a customer address through the CEP service. The two free
 * functions clean and check what was typed, call the lookup interface and choose the message for
 * the user. TConsultaCEPFichaClienteFx implements that interface: it runs a search, then reads the
 * first address from the list the service holds, and PreencherEndereco converts it to the card's
 * form. Refused input never reaches the service.
 */
#include "registrations/customers/core/consulta_cep_ficha_cliente.h"

#include "platform/fxutil/texto.h"

namespace registrations {

namespace {

using platform::fxutil::NormalizarTexto;

void PreencherEndereco(const platform::net::CepEndereco& Origem, TEnderecoFichaCliente& Endereco) {
    // Starting from an empty address leaves Numero and Complemento blank, since nothing below
    // fills them.
    Endereco = {};
    // The trim removes the joining blank when the street type or the street name is empty.
    Endereco.Logradouro =
        NormalizarTexto((Origem.tipoLogradouro + QChar(' ') + Origem.logradouro).trimmed());
    Endereco.Bairro = NormalizarTexto(Origem.bairro);
    Endereco.Cidade = NormalizarTexto(Origem.municipio);
    Endereco.UF = Origem.uf;
    // The service masks the code ("99999-999"); the card keeps its 8 digits.
    Endereco.CEP = platform::fxutil::SomenteNumeros(Origem.cep);
}

}  // namespace

std::unique_ptr<platform::net::CepService> CriarServicoCEP() {
    platform::net::CepSettings configuracao;
    configuracao.http.timeoutMs = 10000;
    configuracao.http.proxyHost.clear();
    configuracao.http.proxyPort = 8080;
    return std::make_unique<platform::net::CepService>(configuracao);
}

// Only a reference is kept, so the service must outlive this object.
TConsultaCEPFichaClienteFx::TConsultaCEPFichaClienteFx(platform::net::CepService& Servico)
    : FServico(Servico) {}

bool TConsultaCEPFichaClienteFx::Consultar(const QString& CEP, TEnderecoFichaCliente& Endereco) {
    Endereco = {};
    // The list is tested as well as the count because first() must not be called on an empty list.
    if (FServico.BuscarPorCEP(CEP) < 1 || FServico.Enderecos().isEmpty())
        return false;
    PreencherEndereco(FServico.Enderecos().first(), Endereco);
    // The code that was asked for replaces the one the service returned, so the caller gets back
    // exactly what it searched with.
    Endereco.CEP = CEP;
    return true;
}

int TConsultaCEPFichaClienteFx::BuscarLogradouro(const TEnderecoFichaCliente& Pesquisa,
                                                 TEnderecoFichaCliente& Endereco) {
    // Pesquisa must be a different object from Endereco, because this clears the result before the
    // search fields are read.
    Endereco = {};
    const int encontrados = FServico.BuscarPorLogradouro(
        Pesquisa.Cidade, QString(), Pesquisa.Logradouro, Pesquisa.UF, Pesquisa.Bairro);
    if (encontrados == 1 && !FServico.Enderecos().isEmpty())
        PreencherEndereco(FServico.Enderecos().first(), Endereco);
    return encontrados;
}

bool ConsultarEnderecoPorCEP(IConsultaCEPFichaCliente& Servico, const QString& CEP,
                             TEnderecoFichaCliente& Endereco, QString& Mensagem) {
    Mensagem.clear();
    // Hyphens and dots may stand anywhere: "30.130-010" becomes "30130010". Inner blanks stay, so
    // "30130 10" has eight characters but fails the digit test below.
    QString digitos = CEP.trimmed();
    digitos.remove(QChar('-'));
    digitos.remove(QChar('.'));
    bool numerico = digitos.size() == 8;
    for (QChar c : digitos)
        numerico = numerico && c >= QChar('0') && c <= QChar('9');
    // Endereco is left untouched on this path, whereas a search that finds nothing clears it.
    if (!numerico) {
        Mensagem = QStringLiteral("Informe um CEP com oito dígitos.");
        return false;
    }
    if (!Servico.Consultar(digitos, Endereco)) {
        Mensagem = QStringLiteral("Nenhum endereço encontrado para o CEP informado.");
        return false;
    }
    return true;
}

bool BuscarEnderecoPorLogradouro(IConsultaCEPFichaCliente& Servico,
                                 const TEnderecoFichaCliente& Pesquisa,
                                 TEnderecoFichaCliente& Endereco, QString& Mensagem) {
    Mensagem.clear();
    // The search runs on a trimmed copy, so the caller may pass the same object as Pesquisa and
    // Endereco. Bairro may stay empty; it only narrows the search.
    TEnderecoFichaCliente busca;
    busca.UF = Pesquisa.UF.trimmed();
    busca.Cidade = Pesquisa.Cidade.trimmed();
    busca.Logradouro = Pesquisa.Logradouro.trimmed();
    busca.Bairro = Pesquisa.Bairro.trimmed();
    if (busca.UF.isEmpty() || busca.Cidade.isEmpty() || busca.Logradouro.isEmpty()) {
        Mensagem = QStringLiteral("Informe UF, cidade e logradouro para localizar o CEP.");
        return false;
    }
    const int encontrados = Servico.BuscarLogradouro(busca, Endereco);
    if (encontrados == 1)
        return true;
    // None and several both end with an empty address, whatever the lookup left there; only the
    // message tells them apart.
    Endereco = {};
    Mensagem = encontrados > 1 ? QStringLiteral(
                                     "Mais de um endereço foi encontrado. Informe o bairro ou "
                                     "consulte pelo CEP.")
                               : QStringLiteral("Nenhum endereço encontrado para a pesquisa.");
    return false;
}

}  // namespace registrations
