/*
 * Turns a CIOT service's answer, held as text in the reader's Arquivo, into the result record.
 * LerXml picks the channel by integrator, and each channel does its work inside SemExcecao, so a
 * value that must convert but does not ends that reading with false while the fields stored before
 * it stay. The e-Frete path goes down element by element: an extraction leaves its group in the
 * reader's Grupo, and the field helpers read from whatever group is there, so their order matters.
 * The ANTT path parses JSON and turns its members into text first, then stores common fields
 * followed by those of the current Operacao.
 */
#include "transport/ciot/library/xml/core/ciot_retorno.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <span>

#include "platform/base/date_time.h"
#include "transport/ciot/library/xml/core/ciot_valor_guardado.h"

namespace transport::ciot {

namespace {

using T = dfe::TFxTipoCampo;

// Ends a reading: caught by the channel reader, which then answers false.
struct TFalhaLeitura : std::exception {};

// An answer holding a document type or entity declaration is never read.
bool Declaracoes(const QString& texto) {
    // Declarations can only stand before the root element.
    static const QRegularExpression kElemento(QStringLiteral("<[A-Za-z_]"));
    // The XML declaration and comments do not match, since a question mark or an exclamation mark
    // follows their opening bracket; only a real element name ends the prologue.
    const qsizetype raiz = texto.indexOf(kElemento);
    // With no element at all indexOf gives -1, and the whole text counts as prologue and is
    // searched.
    const QStringView prologo = QStringView(texto).left(raiz < 0 ? texto.size() : raiz);
    return prologo.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) ||
           prologo.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive);
}

// The first of the elements the answer holds at that level, into the reader's group; false
// when it holds none.
bool Extrai(dfe::TLeitor& l, int nivel, std::span<const char* const> nomes) {
    // The order of the names decides when the answer holds several of them: the search stops at
    // the first hit, whose group is what the caller then reads from.
    for (const char* nome : nomes)
        if (!l.rExtrai(nivel, QString::fromUtf8(nome)).isEmpty())
            return true;
    return false;
}

// The content of the first "Pdf" element, taken out of the answer so that the other values
// and groups are not searched for through its Base64 text.
QString RetirarPdf(dfe::TLeitor& l) {
    // A reference, so the cut below changes Arquivo itself; the caller must keep a copy if the
    // full answer is needed afterwards.
    QString& t = l.Arquivo;
    // The exact spelling is tried first, and the search that ignores case runs only when that one
    // finds nothing.
    qsizetype abre = t.indexOf(QLatin1String("<Pdf>"));
    if (abre < 0)
        abre = t.indexOf(QLatin1String("<Pdf>"), 0, Qt::CaseInsensitive);
    if (abre < 0)
        return QString();
    // Searching from the opening tag keeps an earlier closing tag from giving a negative length.
    qsizetype fecha = t.indexOf(QLatin1String("</Pdf>"), abre);
    if (fecha < 0)
        fecha = t.indexOf(QLatin1String("</Pdf>"), abre, Qt::CaseInsensitive);
    // An element that is never closed leaves the answer untouched and counts as no PDF.
    if (fecha < 0)
        return QString();
    // The opening tag is 5 characters long and the closing one 6. With the opening tag at 1 and
    // the closing tag at 10, the content is the 4 characters from 6 to 9, and the text goes on
    // from 16.
    const QString pdf = t.mid(abre + 5, fecha - abre - 5).trimmed();
    // Must come after the content is copied, because both positions refer to the uncut text.
    t = t.left(abre) + t.mid(fecha + 6);
    return pdf;
}

// Reads from the reader's current group, so the right group must have been extracted just before;
// this holds for all the field helpers below.
QString Texto(dfe::TLeitor& l, const char* tag) {
    return l.rCampo(T::tcStr, QString::fromUtf8(tag)).toString();
}

// Lenient, unlike TextoInteiro: a value that cannot be converted becomes 0 and the reading goes
// on.
int Inteiro(dfe::TLeitor& l, const char* tag) {
    return l.rCampo(T::tcInt, QString::fromUtf8(tag)).toInt();
}

// Text then integer: an empty or non-numeric text ends the reading.
int TextoInteiro(dfe::TLeitor& l, const char* tag) {
    // The flag is what tells a real 0 from a failed conversion, as toInt gives 0 for both; a
    // number too large for an int fails as well.
    bool ok = false;
    const int v = Texto(l, tag).toInt(&ok);
    if (!ok)
        throw TFalhaLeitura();
    return v;
}

// Text then Boolean: true or false in any case, or a number; anything else ends the reading.
bool TextoLogico(dfe::TLeitor& l, const char* tag) {
    const QString t = Texto(l, tag);
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Reached only when the text is neither word: 0 gives false, while 1, -1 and 0.5 give true.
    const double n = t.toDouble(&ok);
    if (!ok)
        throw TFalhaLeitura();
    return n != 0;
}

// The field type chosen by the caller says whether a date alone (tcDat) or a date with time
// (tcDatHor) is read; a value that is no valid date is stored as 0.
TDateTime Data(dfe::TLeitor& l, T tipo, const char* tag) {
    const QDateTime dt = l.rCampo(tipo, QString::fromUtf8(tag)).toDateTime();
    return dt.isValid() ? platform::base::DateTimeToTDateTime(dt) : 0;
}

// Called with a level 3 group, owner or driver, already extracted. It moves the reader's group to
// the address, so the caller has to read its own fields first; without an address the record keeps
// its values.
void LerEndereco(dfe::TLeitor& l, TEndereco& e) {
    if (l.rExtrai(4, QStringLiteral("Endereco")).isEmpty())
        return;
    e.Bairro = Texto(l, "Bairro");
    e.Rua = Texto(l, "Rua");
    e.Numero = Texto(l, "Numero");
    e.Complemento = Texto(l, "Complemento");
    e.CEP = Texto(l, "CEP");
    e.CodigoMunicipio = Inteiro(l, "CodigoMunicipio");
}

// Goes down two levels: the group of phones at level 4, then one group for each kind at level 5.
// Like LerEndereco it leaves the reader's group changed.
void LerTelefones(dfe::TLeitor& l, TTelefones& t) {
    if (l.rExtrai(4, QStringLiteral("Telefones")).isEmpty())
        return;
    // Pairs each element name with the phone it fills. The references bind to the record passed
    // in, so the table is built anew on each call and cannot be static.
    const struct {
        const char* grupo;
        TTelefone& telefone;
    } kTelefones[] = {{"Celular", t.Celular()}, {"Fixo", t.Fixo()}, {"Fax", t.Fax()}};
    for (const auto& f : kTelefones) {
        // A kind the answer lacks is skipped without ending the loop, so a Fax is still read when
        // there is no Fixo.
        if (l.rExtrai(5, QString::fromUtf8(f.grupo)).isEmpty())
            continue;
        f.telefone.DDD = Inteiro(l, "DDD");
        f.telefone.Numero = Inteiro(l, "Numero");
    }
}

// Adds one entry for each "string" element of the named group and leaves earlier entries in place;
// a missing group adds nothing.
void LerMensagens(dfe::TLeitor& l, const char* grupo, TMensagemCollection& lista) {
    if (l.rExtrai(3, QString::fromUtf8(grupo)).isEmpty())
        return;
    // Items are numbered from 1 and the first empty extraction ends the loop. The extracted group
    // still carries its own tags, which is why the text is looked up under the same name.
    for (int i = 1; !l.rExtrai(4, QStringLiteral("string"), QString(), i).isEmpty(); ++i)
        lista.New().Mensagem = Texto(l, "string");
}

}  // namespace

// Both objects exist from construction on and are owned here, so references taken through Leitor()
// and RetEnvio() are valid only while this object lives.
TRetornoEnvio::TRetornoEnvio()
    : leitor_(std::make_unique<dfe::TLeitor>()), retEnvio_(std::make_unique<TRetEnvio>()) {}

TRetornoEnvio::~TRetornoEnvio() = default;

bool TRetornoEnvio::LerXml() {
    // Resets the group to the whole answer, dropping what an earlier extraction left there; a
    // direct call of one of the channel readers does not do this.
    leitor_->Grupo = leitor_->Arquivo;
    switch (Integradora) {
        case TCIOTIntegradora::ieFrete:
            return LerRetorno_eFrete();
        case TCIOTIntegradora::iANTT:
            return LerRetorno_ANTT();
        case TCIOTIntegradora::iRepom:
            return LerRetorno_Repom();
        case TCIOTIntegradora::iPamcard:
            return LerRetorno_Pamcard();
        default:
            return false;
    }
}

bool TRetornoEnvio::LerRetorno_Repom() {
    return false;
}

// Goes down from the response element to the result element, stores the plain values, then visits
// each optional group at level 3. Groups are read in a fixed order, so a failed conversion in one
// leaves the later ones unread.
bool TRetornoEnvio::LerRetorno_eFrete() {
    static const char* const kRespostas[] = {
        "LoginResponse",
        "LogoutResponse",
        "GravarResponse",
        "AdicionarOperacaoTransporteResponse",
        "RetificarOperacaoTransporteResponse",
        "CancelarOperacaoTransporteResponse",
        "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoClienteResponse",
        "ObterOperacaoTransportePdfResponse",
        "AdicionarViagemResponse",
        "AdicionarPagamentoResponse",
        "CancelarPagamentoResponse",
        "EncerrarOperacaoTransporteResponse",
        "ConsultarTipoCargaResponse",
        "AlterarDataLiberacaoPagamentoResponse",
        "RegistrarPagamentoQuitacaoResponse",
        "RegistrarQuantidadeDaMercadoriaNoDesembarqueResponse",
    };
    // Searched on its own, not matched by position with the list above: the last two names stand
    // here in the opposite order.
    static const char* const kResultados[] = {
        "LoginResult",
        "LogoutResult",
        "GravarResult",
        "AdicionarOperacaoTransporteResult",
        "RetificarOperacaoTransporteResult",
        "CancelarOperacaoTransporteResult",
        "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoClienteResult",
        "ObterOperacaoTransportePdfResult",
        "AdicionarViagemResult",
        "AdicionarPagamentoResult",
        "CancelarPagamentoResult",
        "EncerrarOperacaoTransporteResult",
        "ConsultarTipoCargaResult",
        "AlterarDataLiberacaoPagamentoResult",
        "RegistrarQuantidadeDaMercadoriaNoDesembarqueResult",
        "RegistrarPagamentoQuitacaoResult",
    };
    dfe::TLeitor& l = *leitor_;
    TRetEnvio& r = *retEnvio_;
    // Checked before anything is stored, so a refused answer leaves the result record as it was.
    if (Declaracoes(l.Arquivo))
        return false;
    // The answer is put back when the reading ends.
    TValorGuardado<QString> guarda(l.Arquivo);
    // Has to follow the guard, which keeps the full answer, and to precede the extractions, which
    // are meant to work on the shortened text.
    const QString pdf = RetirarPdf(l);
    return SemExcecao([&] {
        // An answer with none of the known response elements, such as one of another service, is
        // not read and gives false.
        if (!Extrai(l, 1, kRespostas))
            return false;
        // A response without a result element is still a reading that worked: it gives true and
        // stores nothing, so Sucesso keeps its earlier value.
        if (!Extrai(l, 2, kResultados))
            return true;
        // Kept because each extraction below replaces the reader's group; it is put back at the
        // end.
        const QString resultado = l.Grupo;

        // E1.
        r.Versao = TextoInteiro(l, "Versao");
        // Reached only once Versao has converted: an answer without a numeric version gives false
        // before this or any later field is stored.
        r.Sucesso = Texto(l, "Sucesso");
        r.ProtocoloServico = Texto(l, "ProtocoloServico");
        r.Token = Texto(l, "Token");
        // Uses the text taken out before the extraction, as the element is no longer in the
        // answer. The decoder skips characters outside the Base64 alphabet, so line breaks in the
        // content do no harm.
        if (!pdf.isEmpty())
            r.PDF = QByteArray::fromBase64(pdf.toLatin1());
        r.CodigoIdentificacaoOperacao = Texto(l, "CodigoIdentificacaoOperacao");
        r.Data = Data(l, T::tcDatHor, "Data");
        r.Protocolo = Texto(l, "Protocolo");
        r.DataRetificacao = Data(l, T::tcDatHor, "DataRetificacao");
        r.QuantidadeViagens = Inteiro(l, "QuantidadeViagens");
        r.QuantidadePagamentos = Inteiro(l, "QuantidadePagamentos");
        r.IdPagamentoCliente = Texto(l, "IdPagamentoCliente");
        r.ValorLiquido = l.rCampo(T::tcDe2, QStringLiteral("ValorLiquido")).toDouble();
        r.ValorQuebra = l.rCampo(T::tcDe2, QStringLiteral("ValorQuebra")).toDouble();
        r.ValorDiferencaDeFrete =
            l.rCampo(T::tcDe2, QStringLiteral("ValorDiferencaDeFrete")).toDouble();
        const QString estado = Texto(l, "EstadoCiot");
        // An empty state never reaches the converter; it stands for a trip under way.
        r.EstadoCiot = estado.isEmpty() ? tpEstadoCIOT::ecEmViagem : StrToEstadoCIOT(estado);

        // E2.
        if (!l.rExtrai(3, QStringLiteral("Proprietario")).isEmpty()) {
            // The owner's own fields come first and the address and phones last, because those two
            // helpers move the reader's group away from the owner.
            TGravarProprietario& p = r.Proprietario();
            p.CNPJ = Texto(l, "CNPJ");
            p.RazaoSocial = Texto(l, "RazaoSocial");
            p.RNTRC = Texto(l, "RNTRC");
            const QString tipo = Texto(l, "Tipo");
            // As with the state, a missing type gets a fixed default instead of going through the
            // converter.
            p.Tipo = tipo.isEmpty() ? TpTipoProprietario::tpTAC : StrToTipoProprietario(tipo);
            // Strict reading: an owner group without this flag, or without RNTRCAtivo below, ends
            // the whole reading with false. The fields above it stay stored.
            p.TACouEquiparado = TextoLogico(l, "TACouEquiparado");
            p.DataValidadeRNTRC = Data(l, T::tcDat, "DataValidadeRNTRC");
            p.RNTRCAtivo = TextoLogico(l, "RNTRCAtivo");
            LerEndereco(l, p.Endereco());
            LerTelefones(l, p.Telefones());
        }
        // E3.
        if (!l.rExtrai(3, QStringLiteral("Veiculo")).isEmpty()) {
            // Nothing here is read strictly by this code's own helpers: numbers that do not
            // convert become 0, and the two type codes fall back to "not applicable" when empty.
            TGravarVeiculo& v = r.Veiculo();
            v.Placa = Texto(l, "Placa");
            v.Renavam = Texto(l, "Renavam");
            v.Chassi = Texto(l, "Chassi");
            v.RNTRC = Texto(l, "RNTRC");
            v.NumeroDeEixos = Inteiro(l, "NumeroDeEixos");
            v.CodigoMunicipio = Inteiro(l, "CodigoMunicipio");
            v.Marca = Texto(l, "Marca");
            v.Modelo = Texto(l, "Modelo");
            v.AnoFabricacao = Inteiro(l, "AnoFabricacao");
            v.AnoModelo = Inteiro(l, "AnoModelo");
            v.Cor = Texto(l, "Cor");
            v.Tara = Inteiro(l, "Tara");
            v.CapacidadeKg = Inteiro(l, "CapacidadeKg");
            v.CapacidadeM3 = Inteiro(l, "CapacidadeM3");
            const QString rodado = Texto(l, "TipoRodado");
            v.TipoRodado =
                rodado.isEmpty() ? TpTipoRodado::trNaoAplicavel : StrToTipoRodadoCIOT(rodado);
            const QString carroceria = Texto(l, "TipoCarroceria");
            v.TipoCarroceria = carroceria.isEmpty() ? TpTipoCarroceria::tcNaoAplicavel
                                                    : StrToTipoCarroceriaCIOT(carroceria);
        }
        // E4.
        if (!l.rExtrai(3, QStringLiteral("Motorista")).isEmpty()) {
            // Same order as for the owner: fields of the driver's group first, then the address
            // and the phones, which change the group.
            TGravarMotorista& m = r.Motorista();
            m.CPF = Texto(l, "CPF");
            m.Nome = Texto(l, "Nome");
            m.CNH = Texto(l, "CNH");
            m.DataNascimento = Data(l, T::tcDat, "DataNascimento");
            m.NomeDeSolteiraDaMae = Texto(l, "NomeDeSolteiraDaMae");
            LerEndereco(l, m.Endereco());
            LerTelefones(l, m.Telefones());
        }
        // E5, E6.
        LerMensagens(l, "DocumentoViagem", r.DocumentoViagem());
        LerMensagens(l, "DocumentoPagamento", r.DocumentoPagamento());
        // E7.
        if (!l.rExtrai(3, QStringLiteral("TipoCargas")).isEmpty()) {
            for (int i = 1; !l.rExtrai(4, QStringLiteral("TipoCarga"), QString(), i).isEmpty();
                 ++i) {
                // The item joins the collection before its code is converted, so a code that is
                // not a number ends the reading with that item already in the list.
                TConsultaTipoCargaCollectionItem& t = r.TipoCarga().New();
                t.Codigo = TextoInteiro(l, "CodigoTipoCarga");
                // A text that is not a cargo-type code leaves "not applicable"; the reading
                // goes on.
                const QString d = Texto(l, "DescricaoTipoCarga");
                bool ok = false;
                const int codigo = d.toInt(&ok);
                // The range is tested before the converter is called: "12" is converted, while
                // "13", "-1" or a word gives tpNaoAplicavel.
                t.Descricao = ok && codigo >= 0 && codigo <= 12 ? StrToTipoCarga(d)
                                                                : tpTipoCarga::tpNaoAplicavel;
            }
        }
        // E8.
        if (!l.rExtrai(3, QStringLiteral("AlterarDataLiberacaoPagamentoResult")).isEmpty()) {
            // The same element name is also accepted at level 2 as the result itself; this group
            // is a second one, looked for a level deeper.
            TAlterarDataLiberacaoPagamento& a = r.AlterarDataLiberacaoPagamento();
            a.CodigoIdentificacaoOperacao = Texto(l, "CodigoIdentificacaoOperacao");
            a.IdPagamentoCliente = Texto(l, "IdPagamentoCliente");
            a.DataDeLiberacao = Data(l, T::tcDat, "DataLiberacao");
        }
        // E9.
        if (!l.rExtrai(3, QStringLiteral("Excecao")).isEmpty()) {
            // Mensagem and Codigo come only from this group, so without it they keep the values
            // they had.
            r.Mensagem = Texto(l, "Mensagem");
            r.Codigo = Texto(l, "Codigo");
        }
        // Leaves the reader on the result element, so a caller that goes on reading through
        // Leitor() does not start in whichever group was visited last.
        l.Grupo = resultado;
        return true;
    });
}

namespace {

// A member as text: "" when missing; an array's items joined by " | " (or its first item).
QString TextoJSON(const QJsonObject& o, const char* nome, bool todos = true);

// Whether a number lies where a 64-bit integer can hold it (checked before any conversion).
bool CabeEmInteiro(double d) {
    // The lower bound, minus 2 to the 63rd, is itself a valid integer and is included. The upper
    // one is excluded: the largest 64-bit integer has no exact double and would round up to this
    // very value. NaN fails both comparisons.
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}

// Whether every whole number of the value, at any depth, fits a 64-bit integer: an answer
// holding a larger one is no answer this reader understands.
bool NumerosNoIntervalo(const QJsonValue& v) {
    // Walks objects and arrays recursively and stops at the first number that does not fit; empty
    // containers and values that are not numbers pass.
    switch (v.type()) {
        case QJsonValue::Double: {
            const double d = v.toDouble();
            // Only whole numbers are limited: 12.5 passes at once, 1e18 passes the range test and
            // 1e19 fails it.
            return d != std::trunc(d) || CabeEmInteiro(d);
        }
        case QJsonValue::Object: {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                if (!NumerosNoIntervalo(it.value()))
                    return false;
            return true;
        }
        case QJsonValue::Array: {
            for (const QJsonValue& item : v.toArray())
                if (!NumerosNoIntervalo(item))
                    return false;
            return true;
        }
        default:
            return true;
    }
}

// Gives every JSON type a text form, so that callers need not care whether the service sent a code
// as a number, a string or a list.
QString TextoValor(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            // Every digit of a whole number (a 12-digit code stays as written).
            const double d = v.toDouble();
            // The range test comes first because converting a double outside the range to an
            // integer is undefined. 123456789012 gives all its 12 digits, not an exponent form.
            if (CabeEmInteiro(d) && d == std::trunc(d))
                return QString::number(static_cast<qint64>(d));
            // 17 significant digits are enough to get the same double back: 12.5 stays "12.5", but
            // 0.1 becomes "0.10000000000000001".
            return QString::number(d, 'g', 17);
        }
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        case QJsonValue::Array: {
            // Items go through the same conversion, so 110 and "abc" give "110 | abc", and an
            // empty array gives an empty text.
            QStringList itens;
            for (const QJsonValue& item : v.toArray())
                itens << TextoValor(item);
            return itens.join(QStringLiteral(" | "));
        }
        // Null ends here, and so does the undefined value that a missing member yields.
        default:
            return QString();
    }
}

QString TextoJSON(const QJsonObject& o, const char* nome, bool todos) {
    const QJsonValue v = o.value(QString::fromUtf8(nome));
    // The flag matters for arrays alone: of "110" and "205" only "110" is returned, while a single
    // value takes the common path.
    if (v.isArray() && !todos) {
        const QJsonArray a = v.toArray();
        return a.isEmpty() ? QString() : TextoValor(a.first());
    }
    return TextoValor(v);
}

// Works on the text form, so true, "True", 1 and "1" all count as true; a missing member, "S" or 2
// counts as false.
bool LogicoJSON(const QJsonObject& o, const char* nome) {
    const QString t = TextoJSON(o, nome).trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

// The wall-clock time an ISO date-time states, whatever its fraction or offset.
TDateTime DataHoraJSON(const QJsonObject& o, const char* nome) {
    // 10 characters of date, 1 separator and 8 of time make 19; the fraction and the offset after
    // them are cut off, not converted. A date without a time does not match the format and gives
    // 0.
    QString t = TextoJSON(o, nome).trimmed().left(19);
    t.replace(QLatin1Char(' '), QLatin1Char('T'));
    const QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return dt.isValid() ? platform::base::DateTimeToTDateTime(dt) : 0;
}

}  // namespace

// Reads Arquivo directly and does not use the reader's Grupo. Common fields are stored for every
// operation, followed by those that belong to Operacao.
bool TRetornoEnvio::LerRetorno_ANTT() {
    TRetEnvio& r = *retEnvio_;
    const QString texto = leitor_->Arquivo.trimmed();
    if (texto.isEmpty())
        return false;
    return SemExcecao([&] {
        QJsonParseError erro{};
        const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
        // All three checks stand before the first store, so text that is not JSON, a top-level
        // array or an oversized number leaves the record unchanged.
        if (erro.error != QJsonParseError::NoError || !doc.isObject() ||
            !NumerosNoIntervalo(doc.object()))
            return false;
        const QJsonObject o = doc.object();
        r.Codigo = TextoJSON(o, "Codigo");
        r.Mensagem = TextoJSON(o, "Mensagem");
        r.Protocolo = TextoJSON(o, "Protocolo");
        // The answer has one protocol for the service and the operation, so it fills both fields.
        r.ProtocoloServico = r.Protocolo;
        // Error answers of a second shape, recognised by "title" when neither Codigo nor Mensagem
        // has text. Status 400, title "Invalid" and detail "no plate" give code "400" and message
        // "Invalid no plate".
        if (r.Codigo.isEmpty() && r.Mensagem.isEmpty() && o.contains(QLatin1String("title"))) {
            r.Codigo = TextoJSON(o, "status");
            r.Mensagem = TextoJSON(o, "title");
            if (o.contains(QLatin1String("detail")))
                r.Mensagem = (r.Mensagem + QLatin1Char(' ') + TextoJSON(o, "detail")).trimmed();
            // Added as compact JSON text, and only when it is an object; trimming removes the
            // leading space left by an empty title.
            if (o.value(QLatin1String("errors")).isObject())
                r.Mensagem = (r.Mensagem + QLatin1Char(' ') + TextoJSON(o, "errors")).trimmed();
        }
        // Judges by the first code alone: r.Codigo holds a list joined as "110 | 205", which would
        // equal neither of the accepted codes.
        const QString primeiro = TextoJSON(o, "Codigo", false).trimmed();
        r.Sucesso = primeiro == QLatin1String("110") || primeiro == QLatin1String("111")
                        ? QStringLiteral("true")
                        : QStringLiteral("false");

        // Shared by the two operations that return a carrier's data at the top level of the
        // answer.
        auto transportador = [&](const QJsonObject& fonte) {
            TGravarProprietario& p = r.Proprietario();
            p.CNPJ = TextoJSON(fonte, "CpfCnpjTransportador");
            p.RNTRC = TextoJSON(fonte, "RNTRCTransportador");
            p.RazaoSocial = TextoJSON(fonte, "NomeRazaoSocialTransportador");
            p.RNTRCAtivo = LogicoJSON(fonte, "RNTRCAtivo");
            const QString tipo = TextoJSON(fonte, "TipoTransportador").trimmed().toUpper();
            // Only these three texts reach the converter; any other leaves the type as it was and
            // the reading goes on.
            if (tipo == QLatin1String("TAC") || tipo == QLatin1String("ETC") ||
                tipo == QLatin1String("CTC"))
                p.Tipo = StrToTipoProprietario(tipo);
            p.TACouEquiparado = LogicoJSON(fonte, "EquiparadoTAC");
        };
        // Runs whatever the verdict in Sucesso; members that a refused answer lacks are stored as
        // empty texts, 0 or false.
        switch (Operacao) {
            case TpOperacao::opAdicionar: {
                QString codigo = TextoJSON(o, "CodigoIdentificacaoOperacao");
                // The second name is a fallback, used only when the first is missing or empty.
                if (codigo.isEmpty())
                    codigo = TextoJSON(o, "IdOperacaoTransporte");
                r.CodigoIdentificacaoOperacao = codigo;
                r.CodigoVerificador = TextoJSON(o, "CodigoVerificador");
                r.AvisoTransportador = TextoJSON(o, "AvisoTransportador");
                break;
            }
            case TpOperacao::opObterCodigoIOT:
            case TpOperacao::opConsultarCIOTGerado:
                r.CodigoIdentificacaoOperacao = TextoJSON(o, "CodigoIdentificacaoOperacao");
                break;
            case TpOperacao::opRetificar:
                r.CodigoIdentificacaoOperacao = TextoJSON(o, "CodigoIdentificacaoOperacao");
                r.DataRetificacao = DataHoraJSON(o, "DataRetificacao");
                break;
            case TpOperacao::opCancelar:
                r.CodigoIdentificacaoOperacao = TextoJSON(o, "CodigoIdentificacaoOperacao");
                r.DataCancelamento = DataHoraJSON(o, "DataCancelamento");
                // No separate protocol is read for the cancellation; the general one is copied, as
                // is done for the closing below.
                r.ProtocoloCancelamento = r.Protocolo;
                break;
            case TpOperacao::opEncerrar:
                r.CodigoIdentificacaoOperacao = TextoJSON(o, "CodigoIdentificacaoOperacao");
                r.DataEncerramento = DataHoraJSON(o, "DataEncerramento");
                r.ProtocoloEncerramento = r.Protocolo;
                break;
            case TpOperacao::opConsultarSituacaoTransportador:
                transportador(o);
                break;
            case TpOperacao::opConsultarFrota:
                transportador(o);
                // A missing "Frota", or one that is not an array, becomes an empty array, so no
                // vehicle is added.
                for (const QJsonValue& v : o.value(QLatin1String("Frota")).toArray()) {
                    const QJsonObject item = v.toObject();
                    TVeiculoCollectionItem& veiculo = r.Veiculos().New();
                    veiculo.SetPlaca(TextoJSON(item, "PlacaVeiculo"));
                    veiculo.SituacaoVeiculo = LogicoJSON(item, "SituacaoVeiculoFrotaTransportador");
                }
                break;
            case TpOperacao::opConsultarExcecao: {
                // The data lie one level down here. Without "Retorno" the object is empty, which
                // gives an empty CNPJ and a false flag.
                const QJsonObject retorno = o.value(QLatin1String("Retorno")).toObject();
                r.Proprietario().CNPJ = TextoJSON(retorno, "CpfCnpjTransportador");
                r.Excecao = LogicoJSON(retorno, "Flag");
                break;
            }
            // Other operations keep just the common fields and still count as read.
            default:
                break;
        }
        return true;
    });
}

}  // namespace transport::ciot
