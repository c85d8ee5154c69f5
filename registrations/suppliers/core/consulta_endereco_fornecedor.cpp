/*
 * Turns address searches into calls to the postal-code service and its answers into the program's
 * own address records. The street search cleans its terms, asks the service and copies every
 * address returned. The postal-code lookup keeps just the first address, normalised and cut to
 * size. In both, the search call comes first and the results are then read from the same service
 * object.
 */
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"

#include "platform/fxutil/texto.h"

namespace registrations {

using platform::fxutil::NormalizarTexto;

namespace {

// The street search's terms: plain letters A to Z and digits separated by single blanks; a
// letter with no plain form ("º" of "nº", "ª") is a blank too.
QString TermoBusca(const QString& Texto) {
    // Normalising comes first: it turns "é" into "E", which the loop would otherwise blank out.
    // "n. 1.200 (até)" ends as "N 1 200 ATE".
    QString t = NormalizarTexto(Texto, true);
    for (QChar& c : t)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            c = QLatin1Char(' ');
    return platform::fxutil::ColapsarEspacos(t).trimmed();
}

QString RuaCompleta(const platform::net::CepEndereco& e) {
    // The trim drops the leading blank when the street type is empty.
    return (e.tipoLogradouro + QLatin1Char(' ') + e.logradouro).trimmed();
}

}  // namespace

TConsultaLogradouroFx::TConsultaLogradouroFx(platform::net::CepService& CEP) : FServico(CEP) {}

QVector<TEndereco> TConsultaLogradouroFx::Buscar(const QString& UnidadeFederativa,
                                                 const QString& Cidade, const QString& Logradouro) {
    const QString rua = TermoBusca(Logradouro);
    const QString cidade = TermoBusca(Cidade);
    QVector<TEndereco> enderecos;
    if (FServico.BuscarPorLogradouro(cidade, QString(), rua, UnidadeFederativa, QString()) < 1)
        return enderecos;
    for (const platform::net::CepEndereco& e : FServico.Enderecos()) {
        TEndereco t;
        t.Cep = platform::fxutil::SomenteNumeros(e.cep);
        t.Logradouro = RuaCompleta(e);
        t.Bairro = e.bairro;
        t.Cidade = e.municipio;
        t.UnidadeFederativa = e.uf;
        bool numero = false;
        const int ibge = e.ibge.trimmed().toInt(&numero);
        // An IBGE code that is not a number becomes 0 and the address is still kept.
        t.CodigoIBGE = numero ? ibge : 0;
        enderecos.append(t);
    }
    return enderecos;
}

TConsultaCEPEnderecoFx::TConsultaCEPEnderecoFx(platform::net::CepService& Servico)
    : FServico(Servico) {}

bool TConsultaCEPEnderecoFx::Consultar(const QString& CEP, TEnderecoConsultadoCEP& Endereco) {
    // Cleared first, so a failed lookup leaves no earlier address behind.
    Endereco = {};
    if (FServico.BuscarPorCEP(CEP) < 1 || FServico.Enderecos().isEmpty())
        return false;
    const platform::net::CepEndereco& e = FServico.Enderecos().first();
    Endereco.UF = NormalizarTexto(e.uf);
    // The cut comes after normalising, so the limit applies to the text that is handed back.
    Endereco.Logradouro = NormalizarTexto(RuaCompleta(e)).left(50);
    Endereco.Bairro = NormalizarTexto(e.bairro).left(30);
    Endereco.Cidade = NormalizarTexto(e.municipio).left(30);
    return true;
}

}  // namespace registrations
