/*
 * Writes the Pamcard requests as a flat list of key and value pairs inside one arg0 group.
 * GerarXml clears the generator, picks the method for the operation set in the model and reports
 * whether the alert list stayed empty. The operation methods here share one order: the context,
 * the header with the contracting party and its branch, then the pairs of the request, mostly
 * described by static tables that GerarPares applies to a model object. GerarCampoChaveValor
 * decides whether a pair is written and normalises numbers first. All of them write to the
 * generator returned by Gerador, so the order of the calls is the order in the XML.
 */
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

#include <QDate>
#include <QDateTime>
#include <limits>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard_comum.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard_trecho.h"

namespace transport::ciot {

using namespace pamcard;

namespace {

using W = TCIOTW_Pamcard;
// Selects the types whose values pass through ValorInteiro; tcInt is further held to 32 bits
// there.
bool Inteiro(T t) {
    return t == T::tcInt || t == T::tcInt64;
}

// A decimal type has to be listed here to be treated as a number. One left out would go to the
// text branch of GerarCampoChaveValor, where a zero reads as "0", is not blank, and an optional
// pair would be written for it.
bool Decimal(T t) {
    switch (t) {
        case T::tcDe1:
        case T::tcDe2:
        case T::tcDe3:
        case T::tcDe4:
        case T::tcDe5:
        case T::tcDe6:
        case T::tcDe7:
        case T::tcDe8:
        case T::tcDe10:
            return true;
        default:
            return false;
    }
}

// The value of an integer pair; valido false for a text that is not a whole number in range.
qint64 ValorInteiro(T tipo, const QVariant& valor, bool& valido) {
    valido = true;
    // Reading through text lets numbers and digit strings share one path. A blank text is a valid
    // zero, so an unset field raises no alert.
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // The 32-bit range applies to tcInt alone: "3000000000" is refused as tcInt but accepted as
    // tcInt64. A text such as "12/3" fails for both.
    if (!ok || (tipo == T::tcInt && (n < std::numeric_limits<qint32>::min() ||
                                     n > std::numeric_limits<qint32>::max()))) {
        valido = false;
        return 0;
    }
    return n;
}

}  // namespace

QString TCIOTW_Pamcard::NomeClasse() const {
    return QStringLiteral("TCIOTW_Pamcard");
}

// Writes one pair, or nothing when ocorrencias is zero or less and the value is empty. What counts
// as empty depends on the type: zero for optional numbers, an invalid or zero date, a blank text.
// With ocorrencias above zero the pair is written even when empty.
void TCIOTW_Pamcard::GerarCampoChaveValor(T tipo, const QString& chave, int min, int max,
                                          int ocorrencias, const QVariant& valor) {
    dfe::TGerador& g = Gerador();
    bool vazio = false;
    QVariant escrito = valor;
    if (Inteiro(tipo)) {
        bool valido = true;
        const qint64 n = ValorInteiro(tipo, valor, valido);
        // After the alert the value goes on as zero: an optional pair is then left out, a required
        // one is written with 0. The alert carries the key because the tag name is value in every
        // pair.
        if (!valido)
            g.wAlerta(QString(), QStringLiteral("value"), chave,
                      QStringLiteral("Conteúdo inválido"));
        // Replaces the original with the parsed number, so blanks and leading zeros are gone: "
        // 007 " is written from 7.
        escrito = n;
        // Zero is empty just for ocorrencias equal to 0. With a negative value vazio stays false
        // and the zero goes on to be written.
        vazio = n == 0 && ocorrencias == 0;
    } else if (Decimal(tipo)) {
        bool ok = false;
        const double d = valor.toDouble(&ok);
        // A value that cannot be read as a number becomes 0.0 and, when optional, counts as empty
        // like a real zero.
        escrito = ok ? d : 0.0;
        vazio = (!ok || d == 0) && ocorrencias == 0;
    } else if (tipo == T::tcDat || tipo == T::tcDatCFe || tipo == T::tcDatVcto) {
        const QDate d = valor.toDateTime().date();
        // 30 December 1899 is day zero of the Delphi date count, so a date holding 0 is taken as
        // unset, just like an invalid one.
        vazio = !d.isValid() || d == QDate(1899, 12, 30);
    } else {
        // Trimmed: an optional text of blanks writes no pair (a key without its value would
        // be a malformed pair).
        vazio = valor.toString().trimmed().isEmpty();
    }
    // The one place where a pair is dropped, and it comes before the group is opened, so no fields
    // group is left without content.
    if (ocorrencias <= 0 && vazio)
        return;
    // Key and value are siblings in one fields group, for instance viagem.id followed by 12. The
    // key is handed over again after the value, as in the alert above, to tell apart fields that
    // share the tag name value.
    g.wGrupo(QStringLiteral("fields"));
    g.wCampo(T::tcStr, QString(), QStringLiteral("key"), 1, 99, ocorrencias, chave);
    g.wCampo(tipo, QString(), QStringLiteral("value"), min, max, ocorrencias, escrito, chave);
    g.wGrupo(QStringLiteral("/fields"));
}

// The context names the remote operation. It is a tag of its own directly under arg0 and not a key
// and value pair, and the operation methods here write it before the header.
void TCIOTW_Pamcard::GerarContexto(const char* operacao) {
    Gerador().wCampo(T::tcStr, QString(), QStringLiteral("context"), 1, 99, kSim,
                     QString::fromUtf8(operacao));
}

void TCIOTW_Pamcard::GerarCabecalho(const TObjectBase& base, bool digitos) {
    // Both choices must have the same signature for this to compile. The closing for aggregated
    // TAC and the minimum freight query ask for Digitos; the other calls in this code use
    // Reduzido.
    const auto reduzir = digitos ? Digitos : Reduzido;
    // Required, so the contracting party's pair is written even when its document is empty.
    GerarCampoChaveValor(T::tcStr, QStringLiteral("viagem.contratante.documento.numero"), 1, 20,
                         kSim, reduzir(base.MatrizCNPJ));
    const QString filial = reduzir(base.FilialCNPJ);
    // Type and number of the branch go together or not at all. The test uses the reduced text, so
    // a document that reduces to nothing writes neither pair. The fixed type 1 is the code that
    // the card holder table gives to a document that is not 11 characters long.
    if (!filial.isEmpty()) {
        GerarCampoChaveValor(T::tcInt, QStringLiteral("viagem.unidade.documento.tipo"), 1, 1, kSim,
                             1);
        GerarCampoChaveValor(T::tcStr, QStringLiteral("viagem.unidade.documento.numero"), 1, 20,
                             kSim, filial);
    }
}

// Generates the request for the operation held in the model and returns true when no alert was
// raised. The XML stays in the generator in either case, so a caller must look at the result
// before using the text.
bool TCIOTW_Pamcard::GerarXml() {
    // Comes before anything is written: the result is read from the alert list, so an alert kept
    // from an earlier run would make this one return false.
    LimparGerador();
    dfe::TGerador& g = Gerador();
    g.wGrupo(QStringLiteral("arg0"));
    // The methods below use CIOT without testing it, so this check protects them all. Without a
    // model arg0 is written empty.
    if (CIOT) {
        switch (CIOT->Integradora().Operacao) {
            case TpOperacao::opAdicionar:
                GerarAdicionarOperacao();
                break;
            case TpOperacao::opAdicionarTacAgregado:
                GerarAdicionarOperacaoTacAgregado();
                break;
            case TpOperacao::opObterCodigoIOT:
                GerarObterCodigoOperacaoTransporte();
                break;
            case TpOperacao::opCancelar:
                GerarCancelarOperacao();
                break;
            case TpOperacao::opEncerrar:
                GerarEncerrarOperacao();
                break;
            case TpOperacao::opEncerrarTacAgregado:
                GerarEncerrarOperacaoTacAgregado();
                break;
            case TpOperacao::opAdicionarPagamento:
                GerarAdicionarPagamento();
                break;
            case TpOperacao::opPagamentoPedagio:
                GerarPagamentoPedagio();
                break;
            case TpOperacao::opConsultarFreteMinimo:
                GerarConsultarFreteMinimo();
                break;
            case TpOperacao::opIncluirRota:
                GerarIncluirRota();
                break;
            case TpOperacao::opRoteirizar:
                GerarRoterizar();
                break;
            case TpOperacao::opIncluirCartaoPortador:
                GerarIncluirCartaoPortador();
                break;
            // An operation with no case here adds nothing to arg0 and no alert. A new operation
            // needs its own case as well as its method.
            default:
                break;
        }
    }
    g.wGrupo(QStringLiteral("/arg0"));
    return g.ListaDeAlertas.isEmpty();
}

void TCIOTW_Pamcard::GerarObterCodigoOperacaoTransporte() {
    using O = TObterCodigoOperacaoTransporte;
    // Each row gives the key, type, whether it is required, minimum and maximum size, and a
    // function that reads the value from the object s. The table holds no trip data, so it can be
    // static and shared by all calls. The three identifiers are optional, while the flags are
    // required.
    static const TPar<O> kPares[] = {
        {"viagem.id", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.IdOperacaoIntegradora)},
        {"viagem.id.cliente", T::tcStr, kNao, 1, 18, CIOT_VALOR(s.IdOperacaoCliente)},
        {"viagem.antt.ciot.numero", T::tcStr, kNao, 1, 12,
         CIOT_VALOR(s.CodigoIdentificacaoOperacao)},
        {"viagem.pedagio.obter.praca", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.PedagioObterPraca))},
        {"viagem.pedagio.obter.rota", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.PedagioObterRota))},
        {"viagem.obter.favorecido", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterFavorecido))},
        {"viagem.obter.documento", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterDocumento))},
        {"viagem.obter.valores", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterValores))},
        {"viagem.obter.veiculo", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterVeiculo))},
        {"viagem.obter.quitacao", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterQuitacao))},
        {"viagem.obter.uf", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterUf))},
        {"viagem.obter.postos", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.ObterPostos))},
    };
    const O& o = CIOT->ObterCodigoOperacaoTransporte();
    // Context, then header, then pairs; the calls write as they run, so swapping them changes the
    // order in the XML.
    GerarContexto("FindFreightContract");
    GerarCabecalho(o, false);
    GerarPares<O>(kPares, o);
}

void TCIOTW_Pamcard::GerarCancelarOperacao() {
    using C = TCancelarOperacao;
    // The identifiers are optional, so a trip can be named by whichever ones are filled in. The
    // reason is required and may have up to 500 characters.
    static const TPar<C> kPares[] = {
        {"viagem.id", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.IdOperacaoIntegradora)},
        {"viagem.id.cliente", T::tcStr, kNao, 1, 18, CIOT_VALOR(s.IdOperacaoCliente)},
        {"viagem.antt.ciot.numero", T::tcStr, kNao, 1, 12,
         CIOT_VALOR(s.CodigoIdentificacaoOperacao)},
        {"viagem.antt.cancelamento.motivo", T::tcStr, kSim, 1, 500, CIOT_VALOR(s.Motivo)},
    };
    const C& c = CIOT->CancelarOperacao();
    GerarContexto("CancelTrip");
    GerarCabecalho(c, false);
    GerarPares<C>(kPares, c);
}

namespace {

using E = TEncerrarOperacao;
// The client identifier comes before the operator's trip identifier here.
const W::TPar<E> kIdentificacaoEncerramento[] = {
    {"viagem.id.cliente", T::tcStr, kNao, 1, 18, CIOT_VALOR(s.IdOperacaoCliente)},
    {"viagem.id", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.IdOperacaoIntegradora)},
    {"viagem.antt.ciot.numero", T::tcStr, kNao, 1, 12, CIOT_VALOR(s.CodigoIdentificacaoOperacao)},
};

using OD = TColetaEntregaCollectionItem;
// The %d in each pattern stands for the position of the stretch, which the closing passes in
// starting from 1: the first one gives viagem.origem1.cidade. and viagem.distancia1.km.
const TParesTrecho kOrigemDestinoTac("viagem.origem%d.cidade.", "viagem.destino%d.cidade.",
                                     "viagem.distancia%d.km");

}  // namespace

void TCIOTW_Pamcard::GerarEncerrarOperacao() {
    const E& e = CIOT->EncerrarOperacao();
    GerarContexto("CloseFreightContract");
    GerarCabecalho(e, false);
    GerarPares<E>(kIdentificacaoEncerramento, e);
    // Required, so a weight of zero still gets its pair.
    GerarCampoChaveValor(T::tcDe2, QStringLiteral("viagem.carga.peso"), 1, 5, kSim, e.PesoCarga);
}

// Closes the contract of an aggregated TAC: same identifiers as the plain closing, but with the
// trips made on each route and the stretches travelled in place of the weight. The header asks for
// Digitos here, unlike the plain closing.
void TCIOTW_Pamcard::GerarEncerrarOperacaoTacAgregado() {
    const E& e = CIOT->EncerrarOperacao();
    GerarContexto("CloseTACFreightContract");
    GerarCabecalho(e, true);
    GerarPares<E>(kIdentificacaoEncerramento, e);
    const auto& rotas = e.RotasTacAgregado();
    // The count comes before the numbered keys and is required, so an operation without routes
    // still states 0. With two routes the keys are viagem.rota1.quantidade.viagens and
    // viagem.rota2.quantidade.viagens after a count of 2.
    GerarCampoChaveValor(T::tcInt, QStringLiteral("viagem.rota.qtde"), 1, 2, kSim, rotas.Count());
    for (int i = 0; i < rotas.Count(); ++i)
        GerarCampoChaveValor(T::tcInt,
                             QStringLiteral("viagem.rota%1.quantidade.viagens").arg(i + 1), 1, 5,
                             kSim, rotas[i].QtdViagens);
    // Stretches are a separate list with their own numbering from 1, independent of the routes
    // above, and no count is written for them.
    const auto& trechos = e.OrigensDestinosTacAgregado();
    for (int i = 0; i < trechos.Count(); ++i)
        GerarPares<OD>(kOrigemDestinoTac.Pares(), trechos[i], i + 1);
}

void TCIOTW_Pamcard::GerarAdicionarPagamento() {
    using P = TAdicionarPagamento;
    // The parcel count is taken from the payment list itself, so it cannot disagree with the
    // numbered parcels written after it.
    static const TPar<P> kPares[] = {
        {"viagem.id", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.IdOperacaoIntegradora)},
        {"viagem.id.cliente", T::tcStr, kNao, 1, 18, CIOT_VALOR(s.IdOperacaoCliente)},
        {"viagem.antt.ciot.numero", T::tcStr, kNao, 1, 12,
         CIOT_VALOR(s.CodigoIdentificacaoOperacao)},
        {"viagem.parcela.qtde", T::tcInt, kNao, 1, 10, CIOT_VALOR(s.Pagamentos().Count())},
    };
    using I = TPagamentoCollectionItem;
    // A parcel is named by its two identifiers alone; the amount, date and category of the payment
    // are not sent by this request.
    static const TPar<I> kParcela[] = {
        {"viagem.parcela%d.numero", T::tcStr, kNao, 1, 2, CIOT_VALOR(s.IdIntegradora)},
        {"viagem.parcela%d.numero.cliente", T::tcStr, kNao, 1, 18,
         CIOT_VALOR(s.IdPagamentoCliente)},
    };
    const P& p = CIOT->AdicionarPagamento();
    GerarContexto("PayParcel");
    GerarCabecalho(p, false);
    GerarPares<P>(kPares, p);
    // List positions start at 0 and keys at 1, so payment 0 becomes viagem.parcela1.numero.
    for (int i = 0; i < p.Pagamentos().Count(); ++i)
        GerarPares<I>(kParcela, p.Pagamentos()[i], i + 1);
}

// Here the identifiers are whole numbers, while the other requests send the same keys as text. A
// CIOT number with a suffix, such as "123456789012/1234", is therefore not a valid value for this
// one.
void TCIOTW_Pamcard::GerarPagamentoPedagio() {
    using G = TPagamentoPedagio;
    // Whole numbers of up to 64 bits: the CIOT number has 12 digits.
    static const TPar<G> kPares[] = {
        {"viagem.id", T::tcInt64, kNao, 1, 10, CIOT_VALOR(s.IdOperacaoIntegradora)},
        {"viagem.id.cliente", T::tcInt64, kNao, 1, 18, CIOT_VALOR(s.IdOperacaoCliente)},
        {"viagem.antt.ciot.numero", T::tcInt64, kNao, 1, 12,
         CIOT_VALOR(s.CodigoIdentificacaoOperacao)},
    };
    const G& g = CIOT->PagamentoPedagio();
    GerarContexto("PayToll");
    GerarCabecalho(g, false);
    GerarPares<G>(kPares, g);
}

void TCIOTW_Pamcard::GerarConsultarFreteMinimo() {
    using M = TConsultarFreteMinimo;
    // The cargo type goes from enum to text to number, so the code sent is the one given by
    // TipoCargaToStr. The hiring type is 1 for a vehicle combination and 2 otherwise; being never
    // zero, it is not empty even though the row is optional.
    static const TPar<M> kPares[] = {
        {"viagem.veiculo.categoria", T::tcStr, kSim, 1, 3, CIOT_VALOR(s.VeiculoCategoria)},
        {"viagem.distancia.km", T::tcInt, kSim, 1, 10, CIOT_VALOR(s.DistanciaPercorrida)},
        {"viagem.carga.tipo", T::tcInt, kSim, 1, 2,
         CIOT_VALOR(TipoCargaToStr(s.TipoCarga).toInt())},
        {"viagem.veiculo.altodesempenho.indicador", T::tcStr, kSim, 1, 1,
         CIOT_VALOR(Flag(s.AltoDesempenho))},
        {"viagem.contratacao.tipo", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.ComposicaoVeicular ? 1 : 2)},
        {"viagem.retorno.vazio.indicador", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.RetornoVazio))},
    };
    const M& m = CIOT->ConsultarFreteMinimo();
    GerarContexto("FindMinimumFreight");
    GerarCabecalho(m, true);
    GerarPares<M>(kPares, m);
}

void TCIOTW_Pamcard::GerarIncluirRota() {
    const TIncluirRota& i = CIOT->IncluirRota();
    GerarContexto("InsertRoute");
    GerarCabecalho(i, false);
    // Optional, so a client route identifier of 0 is left out.
    GerarCampoChaveValor(T::tcInt, QStringLiteral("viagem.rota.id.cliente"), 1, 10, kNao,
                         i.Rota().IdCliente);
    // The route pairs come from the same routine that GerarRoterizar uses, so a change there
    // reaches both requests.
    GerarParesRota(i.Rota(), false);
    // The round trip belongs to the toll data but is sent under viagem.rota here; the routing
    // request uses viagem.pedagio.idavolta for the same field.
    GerarCampoChaveValor(T::tcStr, QStringLiteral("viagem.rota.idavolta"), 1, 1, kNao,
                         Flag(i.Pedagio().IdaVolta));
    GerarCampoChaveValor(T::tcInt, QStringLiteral("viagem.pedagio.caminho"), 1, 1, kSim,
                         i.Pedagio().Caminho);
}

void TCIOTW_Pamcard::GerarRoterizar() {
    using X = TRoterizar;
    // Vehicle and options sit in two tables because the route pairs have to be written between
    // them.
    static const TPar<X> kVeiculo[] = {
        {"viagem.veiculo.categoria", T::tcStr, kNao, 1, 3, CIOT_VALOR(s.VeiculoCategoria)},
        {"viagem.veiculo.categoria.eixo.suspenso", T::tcStr, kSim, 1, 3,
         CIOT_VALOR(s.VeiculoCategoriaEixoSuspenso)},
        {"viagem.rota.id", T::tcInt, kNao, 1, 10, CIOT_VALOR(s.Rota().Id)},
    };
    // The routing type is the constant 1, read by a lambda that ignores the object so that it fits
    // the table. It is not zero, so the optional row is not empty.
    static const TPar<X> kOpcoes[] = {
        {"viagem.pedagio.obter.praca", T::tcStr, kNao, 1, 1,
         CIOT_VALOR(Flag(s.Pedagio().ObterPraca))},
        {"viagem.pedagio.obter.rota", T::tcStr, kNao, 1, 1,
         CIOT_VALOR(Flag(s.Pedagio().ObterRota))},
        {"viagem.pedagio.idavolta", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.Pedagio().IdaVolta))},
        {"viagem.pedagio.roteirizar.tipo", T::tcInt, kNao, 1, 1,
         [](const X&) -> QVariant { return 1; }},
        {"viagem.pedagio.solucao.id", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.Pedagio().SolucaoId)},
        {"viagem.pedagio.caminho", T::tcInt, kSim, 1, 1, CIOT_VALOR(s.Pedagio().Caminho)},
        {"viagem.obter.uf", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.Rota().ObterUf))},
        // Singular here, unlike the route group of the contract declaration.
        {"viagem.obter.posto", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.Rota().ObterPostos))},
    };
    const X& x = CIOT->Roterizar();
    GerarContexto("Router");
    GerarCabecalho(x, false);
    GerarPares<X>(kVeiculo, x);
    // Must stay between the two tables: it places the route after viagem.rota.id and before the
    // toll options.
    GerarParesRota(x.Rota(), false);
    GerarPares<X>(kOpcoes, x);
}

void TCIOTW_Pamcard::GerarIncluirCartaoPortador() {
    using H = TPessoa;
    // Read from the holder, a TPessoa, and not from the request. The document type is 2 when the
    // reduced document has 11 characters, the length of a CPF, and 1 otherwise, an empty one
    // included. Phone numbers are integers: nine digits such as 987654321 still fit in 32 bits,
    // but a leading zero is lost, so an area code "011" is read as 11. The holder's RNTRC is sent
    // as text and the company's as a number.
    static const TPar<H> kPares[] = {
        {"viagem.cartao.numero", T::tcStr, kSim, 1, 16,
         CIOT_VALOR(s.InformacoesBancarias().Cartao().Numero)},
        {"viagem.cartao.numero.controle", T::tcStr, kNao, 1, 10,
         CIOT_VALOR(s.InformacoesBancarias().Cartao().NumeroControle)},
        {"viagem.cartao.portador.documento.tipo", T::tcInt, kSim, 1, 2,
         CIOT_VALOR(Reduzido(s.CpfOuCnpj).size() == 11 ? 2 : 1)},
        {"viagem.cartao.portador.documento.numero", T::tcStr, kSim, 1, 20,
         CIOT_VALOR(Reduzido(s.CpfOuCnpj))},
        {"viagem.cartao.portador.rg", T::tcStr, kSim, 1, 17, CIOT_VALOR(Digitos(s.Rg))},
        {"viagem.cartao.portador.uf.rg", T::tcStr, kSim, 1, 2, CIOT_VALOR(s.RgUf)},
        {"viagem.cartao.portador.rg.emissor.id", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.RgEmissorId)},
        {"viagem.cartao.portador.rg.emissao.data", T::tcDatVcto, kNao, 1, 10,
         CIOT_VALOR(Data(s.RgDataEmissao))},
        {"viagem.cartao.portador.rntrc", T::tcStr, kNao, 1, 14, CIOT_VALOR(Digitos(s.RNTRC))},
        {"viagem.cartao.portador.nome", T::tcStr, kSim, 1, 40, CIOT_VALOR(s.NomeOuRazaoSocial)},
        {"viagem.cartao.portador.data.nascimento", T::tcDatVcto, kNao, 1, 10,
         CIOT_VALOR(Data(s.DataNascimento))},
        {"viagem.cartao.portador.nacionalidade.id", T::tcInt, kNao, 1, 1,
         CIOT_VALOR(s.NacionalidadeId)},
        {"viagem.cartao.portador.naturalidade.ibge", T::tcInt, kNao, 1, 9,
         CIOT_VALOR(s.NaturalidadeIbge)},
        {"viagem.cartao.portador.sexo", T::tcStr, kNao, 1, 1, CIOT_VALOR(s.Sexo)},
        {"viagem.cartao.portador.endereco.logradouro", T::tcStr, kSim, 1, 40,
         CIOT_VALOR(s.Endereco().Rua)},
        {"viagem.cartao.portador.endereco.numero", T::tcStr, kSim, 1, 5,
         CIOT_VALOR(s.Endereco().Numero)},
        {"viagem.cartao.portador.endereco.complemento", T::tcStr, kNao, 1, 15,
         CIOT_VALOR(s.Endereco().Complemento)},
        {"viagem.cartao.portador.endereco.bairro", T::tcStr, kSim, 1, 30,
         CIOT_VALOR(s.Endereco().Bairro)},
        {"viagem.cartao.portador.endereco.cidade", T::tcStr, kSim, 1, 30,
         CIOT_VALOR(s.Endereco().xMunicipio)},
        {"viagem.cartao.portador.endereco.uf", T::tcStr, kSim, 1, 2, CIOT_VALOR(s.Endereco().Uf)},
        {"viagem.cartao.portador.endereco.pais", T::tcStr, kSim, 1, 30,
         CIOT_VALOR(s.Endereco().xPais)},
        {"viagem.cartao.portador.endereco.cep", T::tcStr, kSim, 1, 8,
         CIOT_VALOR(Digitos(s.Endereco().CEP))},
        {"viagem.cartao.portador.endereco.propriedade.tipo.id", T::tcInt, kNao, 1, 2,
         CIOT_VALOR(s.Endereco().PropriedadeTipoId)},
        {"viagem.cartao.portador.endereco.reside.desde", T::tcStr, kNao, 1, 7,
         CIOT_VALOR(s.Endereco().ResideDesde)},
        {"viagem.cartao.portador.telefone.ddd", T::tcInt, kSim, 3, 3,
         CIOT_VALOR(s.Telefones().Fixo().DDD)},
        {"viagem.cartao.portador.telefone.numero", T::tcInt, kSim, 8, 8,
         CIOT_VALOR(s.Telefones().Fixo().Numero)},
        {"viagem.cartao.portador.celular.operadora.id", T::tcInt, kNao, 1, 2,
         CIOT_VALOR(s.Telefones().Celular().OperadoraId)},
        {"viagem.cartao.portador.celular.ddd", T::tcInt, kNao, 3, 3,
         CIOT_VALOR(s.Telefones().Celular().DDD)},
        {"viagem.cartao.portador.celular.numero", T::tcInt, kNao, 9, 9,
         CIOT_VALOR(s.Telefones().Celular().Numero)},
        {"viagem.cartao.portador.email", T::tcStr, kNao, 1, 40, CIOT_VALOR(s.EMail)},
        {"viagem.cartao.empresa.nome", T::tcStr, kNao, 1, 50,
         CIOT_VALOR(s.InformacoesBancarias().Cartao().EmpresaNome)},
        // A CNPJ has 14 digits: a whole number of 64 bits.
        {"viagem.cartao.empresa.cnpj", T::tcInt64, kNao, 1, 14,
         CIOT_VALOR(Reduzido(s.InformacoesBancarias().Cartao().EmpresaCNPJ))},
        {"viagem.cartao.empresa.rntrc", T::tcInt, kNao, 1, 8,
         CIOT_VALOR(Digitos(s.InformacoesBancarias().Cartao().EmpresaRNTRC))},
    };
    const TIncluirCartaoPortador& k = CIOT->IncluirCartaoPortador();
    GerarContexto("InsertCardFreight");
    // The header takes its documents from the request, while the pairs that follow describe the
    // holder.
    GerarCabecalho(k, false);
    GerarPares<H>(kPares, k.Portador());
}

}  // namespace transport::ciot
