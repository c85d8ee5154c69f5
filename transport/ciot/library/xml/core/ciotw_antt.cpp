/*
 * Turns the CIOT model into the JSON request text of one ANTT operation. GerarXml empties the
 * generator, finds the body builder for the model's Operacao in a table, stores the text it gives
 * and succeeds only if no alert was raised. The builders share the formatting functions of the
 * antt namespace, which mostly turn an unset value into empty text. SeInformado then leaves such a
 * member out, while a direct AddPair keeps it as an empty string. An alert does not stop the
 * building, so a filled text may still come with a false result.
 */
#include "transport/ciot/library/xml/core/ciotw_antt.h"

#include <cstddef>
#include <iterator>

#include "platform/fxutil/texto.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport::ciot {

namespace antt {

// Letters are kept as well as digits, so "12.abc.345/0001-95" becomes "12ABC345000195". The length
// is not checked.
QString FormatarCpfCnpj(const QString& valor) {
    return platform::fxutil::SomenteLetrasENumeros(valor).toUpper();
}

QString FormatarDigitos(const QString& valor) {
    return platform::fxutil::SomenteNumeros(valor);
}

// "12.345-6" gives the digits "123456" and then "000123456"; the eleven digits "12345678901" are
// cut to "123456789".
QString FormatarRNTRC(const QString& valor) {
    const QString d = FormatarDigitos(valor);
    // Without this test, text with no digit would be padded to "000000000" and SeInformado would
    // no longer leave it out.
    if (d.isEmpty())
        return QString();
    return d.size() >= 9 ? d.left(9) : d.rightJustified(9, QLatin1Char('0'));
}

// The test for zero comes before the rounding, so 0.001 with two places gives "0.00" and not empty
// text. QString::number ignores the user's locale, which keeps the point as separator.
QString FormatarDecimalOpcional(double valor, int casas) {
    if (valor == 0)
        return QString();
    return QString::number(valor, 'f', casas);
}

QString FormatarInteiroOpcional(qint64 valor) {
    return valor == 0 ? QString() : QString::number(valor);
}

// Zero stands for a date that was not given. The time of day is dropped, so 23:59 on 31 January
// 2025 still gives "2025-01-31".
QString FormatarData(platform::base::TDateTime valor) {
    if (valor <= 0)
        return QString();
    return platform::base::TDateTimeToDateTime(valor).date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString FormatarDataHora(const QDateTime& valor) {
    return valor.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString FormatarBooleano(bool valor) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

int ObterTipoOperacao(TpTipoViagem tipo) {
    // By ordinal: Indefinido, Padrao, TAC_Agregado, Frota, Fracionado.
    static const int kTipos[] = {0, 1, 3, 0, 2};
    // The table depends on the declared order of TpTipoViagem: Fracionado, at ordinal 4, gives 2.
    // The unsigned cast turns a negative value into a huge one, so the single upper bound check
    // rejects both ends.
    const auto i = static_cast<std::size_t>(tipo);
    return i < std::size(kTipos) ? kTipos[i] : 0;
}

// The tests run in order of precedence: a Pix key wins over TipoPagamento, and TipoPagamento wins
// over the account type. An eFRETE payment to a savings account is therefore 1, not 3.
int ObterTipoPagamento(const TPagamentoCollectionItem& p) {
    if (!p.ValorChavePix.isEmpty())
        return 6;
    switch (p.TipoPagamento) {
        case TpTipoPagamento::eFRETE:
        case TpTipoPagamento::Parceiro:
            return 1;
        case TpTipoPagamento::Outros:
        case TpTipoPagamento::DepositoAgendado:
            return 5;
        default:
            break;
    }
    // Reached only by payment types not settled above, which are treated as bank transfers. An
    // undefined account type falls to 2 like a current account.
    switch (p.InformacoesBancarias().TipoConta) {
        case tpTipoConta::tcContaPoupanca:
            return 3;
        case tpTipoConta::tcContaPagamentos:
            return 4;
        default:
            return 2;
    }
}

// The text is not trimmed, so " 1" gives 0, as do an empty text and unknown words.
int ObterIndicadorPagamento(const QString& indicador) {
    if (indicador == QLatin1String("1") ||
        indicador.compare(QLatin1String("APrazo"), Qt::CaseInsensitive) == 0 ||
        indicador.compare(QLatin1String("A Prazo"), Qt::CaseInsensitive) == 0)
        return 1;
    return 0;
}

TLocalizacaoANTT PreencherLocalizacao(int codigoMunicipio, const QString& cep, double latitude,
                                      double longitude) {
    TLocalizacaoANTT l;
    l.CodigoMunicipio = codigoMunicipio;
    // Reducing the code to digits here lets LocalizacaoTemTipo test for emptiness alone: a text
    // such as "-" counts as no postal code.
    l.Cep = FormatarDigitos(cep);
    l.Latitude = latitude;
    l.Longitude = longitude;
    return l;
}

bool LocalizacaoTemTipo(const TLocalizacaoANTT& l, int tipo) {
    switch (tipo) {
        case 1:
            return l.CodigoMunicipio > 0;
        case 2:
            return !l.Cep.isEmpty();
        case 3:
            // Zero means not given, and one zero coordinate is enough to discard the pair.
            return l.Latitude != 0 && l.Longitude != 0;
        default:
            return false;
    }
}

int ObterTipoLocalizacao(const TLocalizacaoANTT& l) {
    // The most precise kind is tried first. GerarOrigemDestino uses the same order when it looks
    // for a kind shared by both ends.
    for (int tipo : {3, 2, 1})
        if (LocalizacaoTemTipo(l, tipo))
            return tipo;
    return 0;
}

}  // namespace antt

using namespace antt;

namespace {

using Objeto = platform::fxutil::TFxJSONObject;
using Lista = platform::fxutil::TFxJSONArray;

// A member of the "if set" occurrence: left out when its text is empty.
void SeInformado(Objeto& o, const char* chave, const QString& valor) {
    // This overload writes a quoted JSON string and the next one a bare number, so the caller's
    // choice of argument fixes the JSON type. NumeroEixos passes through FormatarInteiroOpcional
    // and goes out as "3", while DistanciaPercorrida is passed as it is and goes out as 430.
    if (!valor.isEmpty())
        o.AddPair(QString::fromUtf8(chave), valor);
}

void SeInformado(Objeto& o, const char* chave, qint64 valor) {
    if (valor != 0)
        o.AddPair(QString::fromUtf8(chave), valor);
}

// The three members are optional, so the result can be an empty object. toInt gives 0 for text
// that is not a number, and that also leaves CodigoTipoCarga out.
Objeto DadosCarga(int ncm, double peso, tpTipoCarga tipo) {
    Objeto carga;
    SeInformado(carga, "CodigoNaturezaCarga", FormatarInteiroOpcional(ncm));
    SeInformado(carga, "PesoCarga", FormatarDecimalOpcional(peso, 2));
    SeInformado(carga, "CodigoTipoCarga", FormatarInteiroOpcional(TipoCargaToStr(tipo).toInt()));
    return carga;
}

}  // namespace

QString TCIOTW_ANTT::NomeClasse() const {
    return QStringLiteral("TCIOTW_ANTT");
}

// Overrides the base version, which throws; here asking for the name simply gives an empty one.
QString TCIOTW_ANTT::ObterNomeArquivo() {
    return QString();
}

// The message comes before the description here, but wAlerta takes them the other way round. Keep
// the swap when changing either call.
void TCIOTW_ANTT::Alerta(const char* tag, const char* mensagem, const char* descricao) {
    Gerador().wAlerta(QString(), QString::fromUtf8(tag), QString::fromUtf8(descricao),
                      QString::fromUtf8(mensagem));
}

bool TCIOTW_ANTT::GerarXml() {
    // Must come first: the result at the end depends on the alert list being empty, and an early
    // return must not leave an old text behind.
    LimparGerador();
    dfe::TGerador& g = Gerador();
    if (!CIOT) {
        g.wAlerta(QString(), QStringLiteral("CIOT"), QString(),
                  QStringLiteral("Nenhum valor informado"));
        return false;
    }
    using Gerar = Objeto (TCIOTW_ANTT::*)();
    // The body of each operation the ANTT offers.
    static const struct {
        TpOperacao operacao;
        // A pointer to a private builder; the call goes through this, so the chosen builder works
        // on the current writer and its model.
        Gerar corpo;
    } kCorpos[] = {
        {TpOperacao::opAdicionar, &TCIOTW_ANTT::GerarDeclaracaoOperacaoTransporte},
        {TpOperacao::opObterCodigoIOT, &TCIOTW_ANTT::GerarConsultarCIOTGerado},
        {TpOperacao::opConsultarCIOTGerado, &TCIOTW_ANTT::GerarConsultarCIOTGerado},
        {TpOperacao::opRetificar, &TCIOTW_ANTT::GerarRetificacaoOperacaoTransporte},
        {TpOperacao::opCancelar, &TCIOTW_ANTT::GerarCancelamentoOperacaoTransporte},
        {TpOperacao::opEncerrar, &TCIOTW_ANTT::GerarEncerramentoOperacaoTransporte},
        {TpOperacao::opConsultarFrota, &TCIOTW_ANTT::GerarConsultarFrotaTransportador},
        {TpOperacao::opConsultarSituacaoTransportador,
         &TCIOTW_ANTT::GerarConsultarSituacaoTransportador},
        {TpOperacao::opConsultarExcecao, &TCIOTW_ANTT::GerarConsultarExcecao},
    };
    // Stays null for an operation absent from the table, such as opLogin. The text then stays
    // empty and the alert makes the result false.
    Gerar corpo = nullptr;
    for (const auto& c : kCorpos)
        if (c.operacao == CIOT->Integradora().Operacao)
            corpo = c.corpo;
    if (!corpo)
        Alerta("Operacao", "Operacao nao disponivel para a integradora ANTT.", "Operacao");
    else
        g.ArquivoFormatoXML = (this->*corpo)().ToJSON();
    // Can be decided only now, because the builders add their alerts while they run.
    return g.ListaDeAlertas.isEmpty();
}

// The suffix completes the key: kind 2 with "Origem" gives {"CepOrigem":"01001000"}. Kind 0 gives
// an empty object.
Objeto TCIOTW_ANTT::GerarLocalizacao(const QString& sufixo, const TLocalizacaoANTT& l, int tipo) {
    Objeto o;
    switch (tipo) {
        case 1:
            o.AddPair(QStringLiteral("CodigoMunicipio") + sufixo,
                      FormatarInteiroOpcional(l.CodigoMunicipio));
            break;
        case 2:
            o.AddPair(QStringLiteral("Cep") + sufixo, l.Cep);
            break;
        case 3:
            // Six decimal places, so -23.55052 goes out as the text "-23.550520".
            o.AddPair(QStringLiteral("Latitude") + sufixo, FormatarDecimalOpcional(l.Latitude, 6));
            o.AddPair(QStringLiteral("Longitude") + sufixo,
                      FormatarDecimalOpcional(l.Longitude, 6));
            break;
        default:
            break;
    }
    return o;
}

void TCIOTW_ANTT::GerarOrigemDestino(Objeto& o, const TLocalizacaoANTT& origem,
                                     const TLocalizacaoANTT& destino) {
    // Both ends must be written with the same kind, so the search is for the highest kind they
    // share, not the best of each. An origin with municipality and postal code against a
    // destination with only a postal code gives 2.
    int comum = 0;
    for (int tipo : {3, 2, 1})
        if (LocalizacaoTemTipo(origem, tipo) && LocalizacaoTemTipo(destino, tipo)) {
            comum = tipo;
            break;
        }
    int tipoOrigem = comum;
    int tipoDestino = comum;
    if (comum == 0) {
        Alerta("OrigemDestino",
               "Origem e destino devem ser informados com o mesmo tipo de localizacao "
               "(municipio, CEP ou coordenadas).",
               "Origem/Destino");
        // With no shared kind the alert is raised, but each end is still written with its own best
        // kind. An end with no data at all becomes {}.
        tipoOrigem = ObterTipoLocalizacao(origem);
        tipoDestino = ObterTipoLocalizacao(destino);
    }
    o.AddPair(QStringLiteral("Origem"),
              GerarLocalizacao(QStringLiteral("Origem"), origem, tipoOrigem));
    o.AddPair(QStringLiteral("Destino"),
              GerarLocalizacao(QStringLiteral("Destino"), destino, tipoDestino));
}

// The flags cover the difference between callers: the declaration asks for the distance alone, the
// closing for the distance and the number of trips. The rectification does not come through here,
// since it keeps its two ends on the operation itself.
Objeto TCIOTW_ANTT::GerarViagem(const TViagemCollectionItem& v, bool distancia, bool qtdViagens) {
    const TLocalizacaoANTT origem = PreencherLocalizacao(v.CodigoMunicipioOrigem, v.CepOrigem,
                                                         v.LatitudeOrigem, v.LongitudeOrigem);
    const TLocalizacaoANTT destino = PreencherLocalizacao(v.CodigoMunicipioDestino, v.CepDestino,
                                                          v.LatitudeDestino, v.LongitudeDestino);
    Objeto o;
    GerarOrigemDestino(o, origem, destino);
    if (distancia)
        SeInformado(o, "DistanciaPercorrida", v.DistanciaPercorrida);
    if (qtdViagens)
        SeInformado(o, "QtdViagens", v.QtdViagens);
    return o;
}

// The type number decides which members follow: 1 to 4 carry bank data, 6 carries the Pix key, and
// 5 carries neither. A member that does not suit the type is left out even when the model has it.
Objeto TCIOTW_ANTT::GerarPagamento(const TPagamentoCollectionItem& p) {
    const int tipo = ObterTipoPagamento(p);
    const TInformacoesBancarias& b = p.InformacoesBancarias();
    Objeto o;
    o.AddPair(QStringLiteral("TipoPagamento"), tipo);
    if (tipo >= 1 && tipo <= 4)
        SeInformado(o, "CodigoInstituicaoFinanceira", FormatarDigitos(b.InstituicaoBancaria));
    // Type 1 is excluded here, so an agency filled in for an eFRETE payment is not sent.
    if (tipo >= 2 && tipo <= 4)
        SeInformado(o, "NumeroAgencia", b.Agencia);
    // For type 1 the card number stands in when no account is given; types 2 to 4 use the account
    // alone.
    if (tipo >= 1 && tipo <= 4)
        SeInformado(o, "NumeroConta", tipo == 1 && b.Conta.isEmpty() ? b.Cartao().Numero : b.Conta);
    if (tipo == 6) {
        SeInformado(o, "ChavePix", p.ValorChavePix);
        SeInformado(o, "IdentificadorPix", p.IdentificadorPix);
    }
    // Written directly, so a missing document appears as "" instead of being left out.
    o.AddPair(QStringLiteral("CpfCnpjCreditado"), FormatarCpfCnpj(p.CpfCnpjCreditado));
    SeInformado(o, "CodigoPagamento", p.CodigoPagamento);
    const int indicador = ObterIndicadorPagamento(p.IndicadorPagamento);
    o.AddPair(QStringLiteral("IndPagamento"), QString::number(indicador));
    // Number, due date and amount belong to payment in instalments only. The due date comes from
    // DataDeLiberacao, and a zero value leaves its member out.
    if (indicador == 1) {
        SeInformado(o, "NumeroParcela", FormatarInteiroOpcional(p.NumeroParcela));
        SeInformado(o, "DataVencimento", FormatarData(p.DataDeLiberacao));
        SeInformado(o, "ValorParcela", FormatarDecimalOpcional(p.Valor, 2));
    }
    return o;
}

// Each missing item adds an alert and the building goes on, so one run reports all of them. The
// operation type t shapes the body: 1 adds the operational indicators, 2 may add the contractors
// of a split load, and 3 drops recipient, start date, trips and cargo.
Objeto TCIOTW_ANTT::GerarDeclaracaoOperacaoTransporte() {
    const TAdicionarOperacao& a = CIOT->AdicionarOperacao();
    const int t = ObterTipoOperacao(a.TipoViagem);
    // Frota and Indefinido end up here. The body is still built, along the branches for types
    // other than 3.
    if (t == 0)
        Alerta("TipoOperacao",
               "Tipo de viagem invalido para a integradora ANTT. Utilize Padrao, Fracionado ou "
               "TAC_Agregado.",
               "Tipo de Operacao");
    if (a.IdOperacaoCliente.isEmpty())
        Alerta("IdOperacaoTransporte",
               "O Codigo Identificador da Operacao de Transporte (IdOperacaoCliente) deve ser "
               "informado.",
               "Id da Operacao de Transporte");
    if (a.Veiculos().Count() == 0)
        Alerta("Veiculos", "Deve ser informado ao menos um veiculo.", "Veiculos");
    if (a.Pagamentos().Count() == 0)
        Alerta("InfPagamento", "Deve ser informado ao menos um pagamento.",
               "Informacoes do Pagamento");
    if (a.IndContingencia && a.JustificativaContingencia.isEmpty())
        Alerta("JustificativaContingencia",
               "A justificativa deve ser informada quando IndContingencia = true.",
               "Justificativa da Contingencia");
    // The clock is asked only when no declaration date was given.
    const QDateTime declaracao =
        a.DataDeclaracao == 0 ? Relogio() : platform::base::TDateTimeToDateTime(a.DataDeclaracao);

    Objeto o;
    o.AddPair(QStringLiteral("IdOperacaoTransporte"), a.IdOperacaoCliente);
    o.AddPair(QStringLiteral("TipoOperacao"), t);
    o.AddPair(QStringLiteral("CpfCnpjContratado"), FormatarCpfCnpj(a.Contratado().CpfOuCnpj));
    o.AddPair(QStringLiteral("RNTRCContratado"), FormatarRNTRC(a.Contratado().RNTRC));
    o.AddPair(QStringLiteral("CpfCnpjContratante"), FormatarCpfCnpj(a.Contratante().CpfOuCnpj));
    SeInformado(o, "RNTRCContratante", FormatarRNTRC(a.Contratante().RNTRC));
    if (t != 3)
        SeInformado(o, "CpfCnpjDestinatario", FormatarCpfCnpj(a.Destinatario().CpfOuCnpj));
    // A zero freight is sent as "", unlike in the rectification, where it is left out.
    o.AddPair(QStringLiteral("ValorFrete"), FormatarDecimalOpcional(a.ValorFrete, 2));
    o.AddPair(QStringLiteral("DataDeclaracao"), FormatarDataHora(declaracao));
    o.AddPair(QStringLiteral("IndContingencia"), FormatarBooleano(a.IndContingencia));
    if (a.IndContingencia)
        SeInformado(o, "JustificativaContingencia", a.JustificativaContingencia);
    if (t != 3)
        SeInformado(o, "DataInicioViagem", FormatarData(a.DataInicioViagem));
    SeInformado(o, "DataFimViagem", FormatarData(a.DataFimViagem));

    Lista veiculos;
    for (int i = 0; i < a.Veiculos().Count(); ++i) {
        const TVeiculoCollectionItem& v = a.Veiculos()[i];
        Objeto ov;
        ov.AddPair(QStringLiteral("Placa"), v.Placa());
        SeInformado(ov, "RNTRC", FormatarRNTRC(v.RNTRC));
        SeInformado(ov, "NumeroEixos", FormatarInteiroOpcional(v.NumeroEixos));
        veiculos.Add(ov);
    }
    // Written even with no vehicle, as [], whereas trips and payments are left out when their
    // lists are empty.
    o.AddPair(QStringLiteral("Veiculos"), veiculos);

    if (t != 3 && a.Viagens().Count() > 0) {
        Lista viagens;
        for (int i = 0; i < a.Viagens().Count(); ++i)
            viagens.Add(GerarViagem(a.Viagens()[i], true, false));
        o.AddPair(QStringLiteral("OrigemDestino"), viagens);
    }
    // For types other than 3 the member is written even if no cargo field is set, and is then {}.
    if (t != 3) {
        Objeto carga = DadosCarga(a.CodigoNCMNaturezaCarga, a.PesoCarga, a.CodigoTipoCarga);
        // Only a split load lists its contractors, as plain document texts and not as objects.
        if (t == 2 && a.ContratantesCargaFracionada().Count() > 0) {
            Lista contratantes;
            for (int i = 0; i < a.ContratantesCargaFracionada().Count(); ++i)
                contratantes.Add(FormatarCpfCnpj(a.ContratantesCargaFracionada()[i].CpfOuCnpj));
            carga.AddPair(QStringLiteral("ContratantesCargFrac"), contratantes);
        }
        o.AddPair(QStringLiteral("DadosCarga"), carga);
    }
    if (a.Pagamentos().Count() > 0) {
        Lista pagamentos;
        for (int i = 0; i < a.Pagamentos().Count(); ++i)
            pagamentos.Add(GerarPagamento(a.Pagamentos()[i]));
        o.AddPair(QStringLiteral("InfPagamento"), pagamentos);
    }
    if (t == 1) {
        Objeto indicadores;
        indicadores.AddPair(QStringLiteral("IndAltoDesempenho"),
                            FormatarBooleano(a.AltoDesempenho));
        indicadores.AddPair(QStringLiteral("IndRetornoVazio"), FormatarBooleano(a.RetornoVazio));
        indicadores.AddPair(QStringLiteral("ComposicaoVeicular"),
                            FormatarBooleano(a.ComposicaoVeicular));
        o.AddPair(QStringLiteral("InfIndicadoresOperacionais"), indicadores);
    }
    return o;
}

// Only the operation code is always written; the rest goes out when it is set, so the request
// carries just the changes.
Objeto TCIOTW_ANTT::GerarRetificacaoOperacaoTransporte() {
    const TRetificarOperacao& r = CIOT->RetificarOperacao();
    Objeto o;
    o.AddPair(QStringLiteral("CodigoIdentificacaoOperacao"), r.CodigoIdentificacaoOperacao);
    SeInformado(o, "ValorFrete", FormatarDecimalOpcional(r.ValorFrete, 2));
    SeInformado(o, "DataFimViagem", FormatarData(r.DataFimViagem));
    const TLocalizacaoANTT origem = PreencherLocalizacao(r.CodigoMunicipioOrigem, r.CepOrigem,
                                                         r.LatitudeOrigem, r.LongitudeOrigem);
    const TLocalizacaoANTT destino = PreencherLocalizacao(r.CodigoMunicipioDestino, r.CepDestino,
                                                          r.LatitudeDestino, r.LongitudeDestino);
    // One known end is enough to write the route. If the other is empty, GerarOrigemDestino finds
    // no shared kind and raises its alert.
    if (ObterTipoLocalizacao(origem) > 0 || ObterTipoLocalizacao(destino) > 0) {
        Objeto trecho;
        GerarOrigemDestino(trecho, origem, destino);
        Lista lista;
        // The single stretch is wrapped in a list to keep the shape OrigemDestino has in the other
        // bodies.
        lista.Add(trecho);
        o.AddPair(QStringLiteral("OrigemDestino"), lista);
    }
    // Tested first so that an untouched cargo adds no DadosCarga member.
    if (r.CodigoNCMNaturezaCarga > 0 || r.PesoCarga > 0 ||
        r.CodigoTipoCarga != tpTipoCarga::tpNaoAplicavel)
        o.AddPair(QStringLiteral("DadosCarga"),
                  DadosCarga(r.CodigoNCMNaturezaCarga, r.PesoCarga, r.CodigoTipoCarga));
    return o;
}

Objeto TCIOTW_ANTT::GerarCancelamentoOperacaoTransporte() {
    const TCancelarOperacao& c = CIOT->CancelarOperacao();
    Objeto o;
    // Both members go out as they stand, even empty, and no alert is raised for a missing reason.
    o.AddPair(QStringLiteral("CodigoIdentificacaoOperacao"), c.CodigoIdentificacaoOperacao);
    o.AddPair(QStringLiteral("MotivoCancelamento"), c.Motivo);
    return o;
}

Objeto TCIOTW_ANTT::GerarEncerramentoOperacaoTransporte() {
    const TEncerrarOperacao& e = CIOT->EncerrarOperacao();
    Objeto o;
    o.AddPair(QStringLiteral("CodigoIdentificacaoOperacao"), e.CodigoIdentificacaoOperacao);
    if (e.Viagens().Count() > 0) {
        Lista viagens;
        for (int i = 0; i < e.Viagens().Count(); ++i)
            viagens.Add(GerarViagem(e.Viagens()[i], true, true));
        o.AddPair(QStringLiteral("OrigemDestino"), viagens);
    }
    if (e.PesoCarga > 0) {
        Objeto carga;
        // The closing names the weight PesoTotalCarga, not PesoCarga, so DadosCarga() cannot be
        // used here.
        carga.AddPair(QStringLiteral("PesoTotalCarga"), FormatarDecimalOpcional(e.PesoCarga, 2));
        o.AddPair(QStringLiteral("DadosCarga"), carga);
    }
    return o;
}

Objeto TCIOTW_ANTT::GerarConsultarSituacaoTransportador() {
    const TConsultarTransportador& c = CIOT->ConsultarTransportador();
    Objeto o;
    o.AddPair(QStringLiteral("CpfCnpjInteressado"), FormatarCpfCnpj(c.CpfCnpjInteressado));
    o.AddPair(QStringLiteral("CpfCnpjTransportador"), FormatarCpfCnpj(c.CpfCnpjTransportador));
    o.AddPair(QStringLiteral("RNTRCTransportador"), FormatarRNTRC(c.RNTRCTransportador));
    return o;
}

Objeto TCIOTW_ANTT::GerarConsultarFrotaTransportador() {
    const TConsultarTransportador& c = CIOT->ConsultarTransportador();
    // The fleet query is the situation query plus the plates, so a change to that body also
    // changes this one.
    Objeto o = GerarConsultarSituacaoTransportador();
    Lista placas;
    for (int i = 0; i < c.Placas().Count(); ++i)
        placas.Add(c.Placas()[i].Placa());
    // The list is written even without plates, as [].
    o.AddPair(QStringLiteral("Placas"), placas);
    return o;
}

Objeto TCIOTW_ANTT::GerarConsultarExcecao() {
    // The query goes out as a GET with the value in the address: this body is only the
    // contract's request text.
    Objeto o;
    // This key is spelled CPFCNPJ in capitals, unlike CpfCnpjTransportador in the two queries
    // above.
    o.AddPair(QStringLiteral("CPFCNPJTransportador"),
              FormatarCpfCnpj(CIOT->ConsultarTransportador().CpfCnpjTransportador));
    return o;
}

// Serves both opObterCodigoIOT and opConsultarCIOTGerado. The year goes out as a number and is
// left out when zero.
Objeto TCIOTW_ANTT::GerarConsultarCIOTGerado() {
    const TObterCodigoOperacaoTransporte& c = CIOT->ObterCodigoOperacaoTransporte();
    Objeto o;
    o.AddPair(QStringLiteral("CodigoIdentificacaoOperacao"), c.CodigoIdentificacaoOperacao);
    SeInformado(o, "AnoDeclaracao", c.AnoDeclaracao);
    return o;
}

}  // namespace transport::ciot
