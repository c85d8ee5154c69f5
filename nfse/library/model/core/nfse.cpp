#include "nfse/library/model/core/nfse.h"

#include <QDateTime>

#include "platform/base/format_settings.h"
#include "platform/fxutil/texto.h"
#include "platform/report/display_format.h"

namespace nfse::library {

namespace {

// 11 characters as a CPF (its digits), 14 as a CNPJ (letters and digits); anything else as
// given.
QString CnpjComMascara(const QString& cnpj) {
    const QString s = platform::fxutil::SomenteLetrasENumeros(cnpj);
    if (s.size() == 11) {
        const QString d = platform::fxutil::SomenteNumeros(s).rightJustified(11, QLatin1Char('0'));
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    }
    if (s.size() == 14)
        return s.mid(0, 2) + '.' + s.mid(2, 3) + '.' + s.mid(5, 3) + '/' + s.mid(8, 4) + '-' +
               s.mid(12, 2);
    return cnpj;
}

// The value in general notation with up to 15 significant digits and the Brazilian decimal
// comma ("1500,5", "0"). A Currency stays below 1e15 and has four places, so no exponent.
QString ValorGeral(Currency valor) {
    return QString::number(valor.ToDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

void PreencherVazio(QString& valor, const QString& daNota) {
    if (valor.isEmpty())
        valor = daNota;
}

}  // namespace

TNFSe::TNFSe() {
    Clear();
}

void TNFSe::Clear() {
    NomeArq.clear();
    IdentificacaoRps.Tipo = TTipoRPS::trRPS;
    DataEmissao = 0;

    NaturezaOperacao = TnfseNaturezaOperacao::no1;
    RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
    OptanteSimplesNacional = TnfseSimNao::snNao;
    OptanteMEISimei = TnfseSimNao::snNao;
    IncentivadorCultural = TnfseSimNao::snNao;
    StatusRps = TStatusRPS::srNormal;

    RpsSubstituido.Numero.clear();
    RpsSubstituido.Serie.clear();
    RpsSubstituido.Tipo = TTipoRPS::trRPS;
    SituacaoNfse = TStatusNFSe::snNormal;
    NfseCancelamento.DataHora = 0;

    NfseSubstituidora.clear();
    Numero.clear();
    CodigoVerificacao.clear();
    Competencia = 0;
    NfseSubstituida.clear();
    OutrasInformacoes.clear();
    InformacoesComplementares.clear();
    ValorCredito = Currency();

    TipoEmissao = TTipoEmissao::teNormalNFSe;
    EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
    ModeloNFSe.clear();
    Canhoto = TnfseCanhoto::tcNenhum;
    LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;

    Servico.ItemServico.Clear();
    Servico.Deducao.Clear();
    CondicaoPagamento.Parcelas.Clear();
    Quartos.Clear();
    email.Clear();
    Despesa.Clear();
    Genericos.Clear();

    verAplic.clear();
    OptanteSN = TOptanteSN::osnNaoOptante;
    RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
}

// Placeholders, each replaced everywhere, case counting, in this order: %CodVerif%,
// %CodVerifSoAlfanum% (ASCII letters and digits only), %NumeroNFSe%, %ChaveAcesso%,
// %ValorServico%, %Cnpj%, %CnpjComMascara%, %InscMunic%, %xMunicipio% (ASCII letters and
// digits, lower case) and %ID%; then the first %DataEmissao:<format>% (the date part of
// DataEmissao in the FormatDateTime codes with "/" and ":", "DD/MM/YYYY" for an empty format)
// wherever that same placeholder occurs.
QString TNFSe::LinkNFSe(TLinkNFSeParam* param) const {
    if (!param)
        return QString();
    TLinkNFSeParam& p = *param;
    PreencherVazio(p.CodVerificacao, CodigoVerificacao);
    PreencherVazio(p.NumNFSe, Numero);
    PreencherVazio(p.ChaveAcesso, ChaveAcesso);
    if (p.ValorServico.isEmpty())
        p.ValorServico = ValorGeral(Servico.Valores.ValorLiquidoNfse);
    PreencherVazio(p.CNPJ, Prestador.IdentificacaoPrestador.CpfCnpj);
    PreencherVazio(p.InscMun, Prestador.IdentificacaoPrestador.InscricaoMunicipal);
    PreencherVazio(p.ID, infNFSe.ID);

    QString link = p.Ambiente == 0 ? p.ProLinkURL : p.HomLinkURL;
    const std::pair<const char*, QString> trocas[] = {
        {"%CodVerif%", p.CodVerificacao},
        {"%CodVerifSoAlfanum%", platform::fxutil::SomenteLetrasENumeros(p.CodVerificacao)},
        {"%NumeroNFSe%", p.NumNFSe},
        {"%ChaveAcesso%", p.ChaveAcesso},
        {"%ValorServico%", p.ValorServico},
        {"%Cnpj%", p.CNPJ},
        {"%CnpjComMascara%", CnpjComMascara(p.CNPJ)},
        {"%InscMunic%", p.InscMun},
        {"%xMunicipio%", platform::fxutil::SomenteLetrasENumeros(p.xMunicipio).toLower()},
        {"%ID%", p.ID},
    };
    for (const auto& [marca, valor] : trocas)
        link.replace(QLatin1String(marca), valor, Qt::CaseSensitive);

    const QString inicio = QStringLiteral("%DataEmissao:");
    const qsizetype pos = link.indexOf(inicio);
    if (pos >= 0) {
        const qsizetype fim = link.indexOf(QLatin1Char('%'), pos + inicio.size());
        if (fim >= 0) {
            const QString marca = link.mid(pos, fim - pos + 1);
            QString formato = link.mid(pos + inicio.size(), fim - pos - inicio.size());
            if (formato.isEmpty())
                formato = QStringLiteral("DD/MM/YYYY");
            const QDateTime data(platform::base::TDateTimeToDate(DataEmissao), QTime(0, 0));
            link.replace(marca, platform::report::FormatDateTime(
                                    formato, data, platform::base::TFormatSettings::Brazilian()));
        }
    }
    return link;
}

}  // namespace nfse::library
