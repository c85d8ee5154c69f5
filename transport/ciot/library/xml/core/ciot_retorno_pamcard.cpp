// The reader of the Pamcard answers: the "return" group's key/value pairs, looked up by key.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <exception>

#include "platform/base/date_time.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace transport::ciot {

namespace {

using T = dfe::TFxTipoCampo;

// Raised when a value the operation depends on cannot be used; SemExcecao turns it into false, and
// the fields stored until then remain.
struct TFalhaPamcard : std::exception {};

// Returns the text between the next opening mark at or after pos and the closing mark that follows
// it. The flag tells an empty content from a missing pair, and pos moves past the closing mark
// only on success, so repeated calls walk through the text.
QString Entre(const QString& texto, qsizetype& pos, const QString& inicio, const QString& fim,
              bool& achou) {
    const qsizetype a = texto.indexOf(inicio, pos);
    // Starts after the opening mark. With a key element holding "a" at 0, the opening is at 0, the
    // closing at 6, the content is the 1 character at 5, and pos becomes 12.
    const qsizetype b = a < 0 ? -1 : texto.indexOf(fim, a + inicio.size());
    achou = a >= 0 && b >= 0;
    if (!achou)
        return QString();
    pos = b + fim.size();
    return texto.mid(a + inicio.size(), b - a - inicio.size());
}

// The answer's pairs, in order, and an index of the first pair of each key (any case).
struct TPares {
    // Keeps repeated keys and the keys' own spelling, which the conversion to elements needs;
    // lookups go through the index instead.
    QList<std::pair<QString, QString>> lista;
    QHash<QString, QString> indice;

    // Alternates between a key and the value after it. The first incomplete pair ends the loop,
    // and the pairs before it are kept.
    explicit TPares(const QString& grupo) {
        qsizetype pos = 0;
        while (true) {
            bool achou = false;
            const QString chave =
                Entre(grupo, pos, QStringLiteral("<key>"), QStringLiteral("</key>"), achou);
            if (!achou)
                break;
            // The next value element: a self-closing one is an empty value.
            const qsizetype inicio = grupo.indexOf(QStringLiteral("<value"), pos);
            // A key with no value element after it is dropped, not stored with an empty value.
            if (inicio < 0)
                break;
            QString valor;
            // The opening part of the tag is 6 characters long, and the two after it tell a
            // self-closing element from a normal one.
            if (QStringView(grupo).mid(inicio + 6, 2) == QLatin1String("/>")) {
                // Skips the 8 characters of the self-closing element, so the next key is looked
                // for right after it.
                pos = inicio + 8;
            } else {
                valor =
                    Entre(grupo, pos, QStringLiteral("<value>"), QStringLiteral("</value>"), achou);
                // A value that is never closed ends the pass as well, and its key is not stored.
                if (!achou)
                    break;
            }
            lista.append({chave, valor});
            // Trimmed and in lower case, so that lookups do not depend on how the service spells
            // its keys.
            const QString k = chave.trimmed().toLower();
            // Without this test a later duplicate would replace the first value, as insert
            // overwrites.
            if (!indice.contains(k))
                indice.insert(k, valor);
        }
    }
};

// The values of one answer, converted by the tag reader's rules.
class TValores {
public:
    // Keeps a reference, so the pairs must outlive this object; the caller declares them first.
    explicit TValores(const TPares& pares) : pares_(pares) {}

    // Wraps the value in a small element and lets the tag reader convert it, so both channels
    // share one set of conversion rules. A key that is absent gives an empty element and cannot be
    // told from an empty value.
    QVariant Campo(T tipo, const QString& chave) {
        leitor_.Grupo =
            QStringLiteral("<v>") + pares_.indice.value(chave.toLower()) + QStringLiteral("</v>");
        return leitor_.rCampo(tipo, QStringLiteral("v"));
    }
    QString Texto(const QString& c) { return Campo(T::tcStr, c).toString(); }
    int Inteiro(const QString& c) { return Campo(T::tcInt, c).toInt(); }
    // Reads with tcDe2 unless the caller asks for another type: the distances use tcDe4 and the
    // discount limits tcDe3.
    double Decimal(const QString& c, T tipo = T::tcDe2) { return Campo(tipo, c).toDouble(); }
    // Only a capital "S" is true; "s", "N", an empty text and a missing key are all false.
    bool Flag(const QString& c) { return Texto(c) == QLatin1String("S"); }
    // "DD/MM/YYYY"; 0 when missing.
    TDateTime Data(const QString& c) {
        // Takes the first 10 characters, so a time after the date is ignored; the stored value is
        // the start of that day.
        const QDate d = QDate::fromString(Texto(c).left(10), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? platform::base::DateTimeToTDateTime(d.startOfDay()) : 0;
    }
    // Text then integer: an empty or non-numeric text ends the reading.
    int TextoInteiro(const QString& c) {
        bool ok = false;
        // Meant for values an operation cannot do without; Inteiro would let the reading go on
        // with 0.
        const int v = Texto(c).toInt(&ok);
        if (!ok)
            throw TFalhaPamcard();
        return v;
    }
    // Bounds the loops over numbered keys, which start at 1: a count of 0 or less adds no items.
    int Qtde(const QString& c) { return Inteiro(c); }

private:
    const TPares& pares_;
    dfe::TLeitor leitor_;
};

// Builds the key of a numbered item: "viagem.uf%d.sigla" with 2 gives "viagem.uf2.sigla". A key
// without the mark comes back unchanged, and the number is then ignored.
QString K(const char* chave, int i = 0) {
    QString s = QString::fromUtf8(chave);
    s.replace(QLatin1String("%d"), QString::number(i));
    return s;
}

// The announced counts decide how many items are added. An item whose keys are missing is still
// added, with empty texts, so positions in the collections match the numbers in the keys when the
// collections start empty.
void LerUfsEPostos(TValores& v, TRetEnvio& r) {
    for (int i = 1; i <= v.Qtde(K("viagem.uf.qtde")); ++i)
        r.Ufs().New().Sigla = v.Texto(K("viagem.uf%d.sigla", i));
    for (int i = 1; i <= v.Qtde(K("viagem.posto.qtde")); ++i) {
        TPostoCollectionItem& p = r.Postos().New();
        p.Bandeira = v.Texto(K("viagem.posto%d.bandeira", i));
        p.DocumentoNumero = v.Texto(K("viagem.posto%d.documento.numero", i));
        p.NomeFantasia = v.Texto(K("viagem.posto%d.nomefantasia", i));
        p.Endereco().Bairro = v.Texto(K("viagem.posto%d.endereco.bairro", i));
        p.Endereco().CEP = v.Texto(K("viagem.posto%d.endereco.cep", i));
        p.Endereco().xMunicipio = v.Texto(K("viagem.posto%d.endereco.cidade", i));
        p.Endereco().Complemento = v.Texto(K("viagem.posto%d.endereco.complemento", i));
        p.Endereco().Rua = v.Texto(K("viagem.posto%d.endereco.logradouro", i));
        p.Endereco().Numero = v.Texto(K("viagem.posto%d.endereco.numero", i));
        p.Endereco().xPais = v.Texto(K("viagem.posto%d.endereco.pais", i));
        p.Endereco().Uf = v.Texto(K("viagem.posto%d.endereco.uf", i));
    }
}

// Reads just the place names, the part of the route that a declaration, a routing and a query have
// in common.
void LerNomesRota(TValores& v, TRota& rota) {
    rota.OrigemCidadeNome = v.Texto(K("viagem.origem.cidade.nome"));
    rota.OrigemEstadoNome = v.Texto(K("viagem.origem.estado.nome"));
    rota.OrigemPaisNome = v.Texto(K("viagem.origem.pais.nome"));
    rota.DestinoCidadeNome = v.Texto(K("viagem.destino.cidade.nome"));
    rota.DestinoEstadoNome = v.Texto(K("viagem.destino.estado.nome"));
    rota.DestinoPaisNome = v.Texto(K("viagem.destino.pais.nome"));
}

// The route, toll plazas, points, UFs and stations of a declaration (P1) or a routing (P6).
void LerRoteiro(TValores& v, TRetEnvio& r, const char* qtdePracas) {
    LerNomesRota(v, r.Rota());
    r.Pedagio().Km = v.Decimal(K("viagem.pedagio.km"), T::tcDe4);
    r.Pedagio().TempoPercurso = v.Texto(K("viagem.pedagio.tempo.percurso"));
    r.Pedagio().Valor = v.Decimal(K("viagem.pedagio.valor"));
    // The template key holds no number mark, so K returns it as it is.
    for (int i = 1; i <= v.Qtde(K(qtdePracas)); ++i) {
        TPedagioPracaCollectionItem& p = r.Pedagio().Pracas().New();
        p.Km = v.Decimal(K("viagem.pedagio.praca%d.km", i), T::tcDe4);
        p.Nome = v.Texto(K("viagem.pedagio.praca%d.nome", i));
        p.Seq = v.Inteiro(K("viagem.pedagio.praca%d.seq", i));
        p.Valor = v.Decimal(K("viagem.pedagio.praca%d.valor", i));
    }
    // Points are added to the route's own collection, in the order of their numbers.
    for (int i = 1; i <= v.Qtde(K("viagem.ponto.qtde")); ++i) {
        TRotaPontoCollectionItem& p = r.Rota().Pontos().New();
        p.CidadeNome = v.Texto(K("viagem.ponto%d.cidade.nome", i));
        p.EstadoNome = v.Texto(K("viagem.ponto%d.estado.nome", i));
        p.PaisNome = v.Texto(K("viagem.ponto%d.pais.nome", i));
        // A decimal reading: the same on every machine.
        p.Km = v.Decimal(K("viagem.ponto%d.km", i), T::tcDe4);
    }
    LerUfsEPostos(v, r);
}

// Stores the identifiers of the new operation first, then leaves the route and the toll data to
// LerRoteiro.
void LerDeclaracao(TValores& v, TRetEnvio& r) {
    r.Digito = v.Texto(K("viagem.digito"));
    r.Id = v.Texto(K("viagem.id"));
    r.AlertaFreteMinimo = v.Texto(K("viagem.alerta.frete.minimo"));
    r.CodigoIdentificacaoOperacao = v.Texto(K("viagem.antt.ciot.numero"));
    r.Protocolo = v.Texto(K("viagem.antt.ciot.protocolo"));
    // Not taken from the answer: a declaration that was accepted is recorded as a trip under way.
    r.EstadoCiot = tpEstadoCIOT::ecEmViagem;
    r.Rota().Nome = v.Texto(K("viagem.rota.nome"));
    r.Pedagio().Qtde = v.Inteiro(K("viagem.pedagio.qtde"));
    // This spelling of the count key belongs to the declaration; the routing passes another one.
    LerRoteiro(v, r, "viagem.pedagio.praca.qtde");
}

// Reads the full state of an existing operation. It does not use LerRoteiro, since a query returns
// other fields for points, plazas and stations. A cargo type out of range ends it midway, with
// everything above that check already stored.
void LerConsulta(TValores& v, TRetEnvio& r) {
    r.Digito = v.Texto(K("viagem.digito"));
    r.Id = v.Texto(K("viagem.id"));
    r.CodigoIdentificacaoOperacao = v.Texto(K("viagem.antt.ciot.numero"));
    // This key has no "ciot" part, unlike the protocol key of the declaration and of the closing.
    r.Protocolo = v.Texto(K("viagem.antt.protocolo"));
    r.Data = v.Data(K("viagem.antt.ciot.geracao.data"));
    r.DataEncerramento = v.Data(K("viagem.antt.ciot.encerramento.data"));
    r.ProtocoloEncerramento = v.Texto(K("viagem.antt.ciot.encerramento.protocolo"));
    r.DataCancelamento = v.Data(K("viagem.antt.ciot.cancelamento.data"));
    r.ProtocoloCancelamento = v.Texto(K("viagem.antt.ciot.cancelamento.protocolo"));
    r.AvisoTransportador = v.Texto(K("viagem.antt.ciot.aviso.transportador"));
    // The state is derived from the protocols, and the later test wins: none gives ecEmViagem, a
    // closing protocol ecEncerrado, and a cancellation protocol ecCancelado even when both are
    // there. A protocol of blanks counts as none.
    r.EstadoCiot = tpEstadoCIOT::ecEmViagem;
    if (!r.ProtocoloEncerramento.trimmed().isEmpty())
        r.EstadoCiot = tpEstadoCIOT::ecEncerrado;
    if (!r.ProtocoloCancelamento.trimmed().isEmpty())
        r.EstadoCiot = tpEstadoCIOT::ecCancelado;
    r.CodigoIdentificacaoOperacaoPrincipal = v.Texto(K("viagem.contrato.numero"));
    r.IdOperacaoCliente = v.Texto(K("viagem.id.cliente"));
    r.DataInicioViagem = v.Data(K("viagem.data.partida"));
    r.DataFimViagem = v.Data(K("viagem.data.termino"));
    // Plates go through SetPlaca, as in the ANTT reader; the remaining field is stored directly.
    for (int i = 1; i <= v.Qtde(K("viagem.veiculo.qtde")); ++i) {
        TVeiculoCollectionItem& veiculo = r.Veiculos().New();
        veiculo.SetPlaca(v.Texto(K("viagem.veiculo%d.placa", i)));
        veiculo.RNTRC = v.Texto(K("viagem.veiculo%d.rntrc", i));
    }
    r.DistanciaPercorrida = v.Inteiro(K("viagem.distancia.km"));
    const int tipo = v.Inteiro(K("viagem.carga.tipo"));
    // Tested before the converter is called, so it sees only 0 to 12. Anything else ends the
    // reading with false, and the cargo, route, toll, freight and instalment data below are not
    // read.
    if (tipo < 0 || tipo > 12)
        throw TFalhaPamcard();
    // The converter takes text, so the checked number is written back in its plain form.
    r.CodigoTipoCarga = StrToTipoCarga(QString::number(tipo));
    r.CodigoNCMNaturezaCarga = v.Inteiro(K("viagem.carga.natureza"));
    r.PesoCarga = v.Decimal(K("viagem.carga.peso"));
    r.CargaPerfilId = v.Inteiro(K("viagem.carga.perfil.id"));
    r.CargaValorUnitario = v.Decimal(K("viagem.carga.valorunitario"));
    TRota& rota = r.Rota();
    rota.Id = v.Inteiro(K("viagem.rota.id"));
    rota.Nome = v.Texto(K("viagem.rota.nome"));
    // Fills the six origin and destination names; the codes, coordinates and postal codes that
    // only a query reads follow.
    LerNomesRota(v, rota);
    rota.OrigemCidadeIbge = v.Inteiro(K("viagem.origem.cidade.ibge"));
    rota.OrigemCidadeLatitude = v.Texto(K("viagem.origem.cidade.latitude"));
    rota.OrigemCidadeLongitude = v.Texto(K("viagem.origem.cidade.longitude"));
    rota.OrigemCidadeCep = v.Texto(K("viagem.origem.cidade.cep"));
    rota.DestinoCidadeIbge = v.Inteiro(K("viagem.destino.cidade.ibge"));
    rota.DestinoCidadeLatitude = v.Texto(K("viagem.destino.cidade.latitude"));
    rota.DestinoCidadeLongitude = v.Texto(K("viagem.destino.cidade.longitude"));
    rota.DestinoCidadeCep = v.Texto(K("viagem.destino.cidade.cep"));
    // These points take the city's IBGE code where LerRoteiro takes the distance.
    for (int i = 1; i <= v.Qtde(K("viagem.ponto.qtde")); ++i) {
        TRotaPontoCollectionItem& p = rota.Pontos().New();
        p.CidadeNome = v.Texto(K("viagem.ponto%d.cidade.nome", i));
        p.EstadoNome = v.Texto(K("viagem.ponto%d.estado.nome", i));
        p.PaisNome = v.Texto(K("viagem.ponto%d.pais.nome", i));
        p.CidadeIbge = v.Inteiro(K("viagem.ponto%d.cidade.ibge", i));
    }
    rota.ObterPostos = v.Flag(K("viagem.obter.postos"));
    rota.ObterUf = v.Flag(K("viagem.obter.uf"));
    r.VeiculoCategoria = v.Texto(K("viagem.veiculo.categoria"));
    // The same toll record that the other operations fill, here with the card, the options and the
    // status besides the value.
    TPedagio& t = r.Pedagio();
    t.CartaoNumero = v.Texto(K("viagem.pedagio.cartao.numero"));
    t.Tag = v.Texto(K("viagem.pedagio.tag"));
    t.IdaVolta = v.Flag(K("viagem.pedagio.idavolta"));
    t.ObterPraca = v.Flag(K("viagem.pedagio.obter.praca"));
    t.Roteirizar = v.Flag(K("viagem.pedagio.roteirizar"));
    t.SolucaoId = v.Inteiro(K("viagem.pedagio.solucao.id"));
    t.StatusId = v.Inteiro(K("viagem.pedagio.status.id"));
    t.Valor = v.Decimal(K("viagem.pedagio.valor"));
    t.ValorCarregado = v.Decimal(K("viagem.pedagio.valor.carregado"));
    t.Protocolo = v.Texto(K("viagem.pedagio.protocolo"));
    // Only the identifier and the value of each plaza are read here, not its name, distance or
    // sequence.
    for (int i = 1; i <= v.Qtde(K("viagem.pedagio.praca.qtde")); ++i) {
        TPedagioPracaCollectionItem& p = t.Pracas().New();
        p.Id = v.Inteiro(K("viagem.pedagio.praca%d.id", i));
        p.Valor = v.Decimal(K("viagem.pedagio.praca%d.valor", i));
    }
    // Of each station only the document number is read; LerUfsEPostos is the one that also takes
    // the name and address.
    for (int i = 1; i <= v.Qtde(K("viagem.posto.qtde")); ++i)
        r.Postos().New().DocumentoNumero = v.Texto(K("viagem.posto%d.documento.numero", i));
    TFrete& f = r.Frete();
    f.ValorBruto = v.Decimal(K("viagem.frete.valor.bruto"));
    f.ValorBaseApuracao = v.Decimal(K("viagem.frete.valor.base.apuracao"));
    // Items are appended to the freight record itself, whose totals were read just above.
    for (int i = 1; i <= v.Qtde(K("viagem.frete.item.qtde")); ++i) {
        TFreteItemCollectionItem& item = f.Itens().New();
        item.Tipo = v.Inteiro(K("viagem.frete.item%d.tipo", i));
        item.Valor = v.Decimal(K("viagem.frete.item%d.valor", i));
        item.TarifaQuantidade = v.Inteiro(K("viagem.frete.item%d.tarifa.quantidade", i));
    }
    // Each instalment takes its fields from keys bearing its own number, so instalment 2 reads
    // "viagem.parcela2.valor" and the like.
    for (int i = 1; i <= v.Qtde(K("viagem.parcela.qtde")); ++i) {
        TParcelaCollectionItem& p = r.Parcelas().New();
        p.Data = v.Data(K("viagem.parcela%d.data", i));
        p.EfetivacaoTipo = v.Inteiro(K("viagem.parcela%d.efetivacao.tipo", i));
        p.FavorecidoTipoId = v.Inteiro(K("viagem.parcela%d.favorecido.tipo.id", i));
        p.NumeroCliente = v.Texto(K("viagem.parcela%d.numero.cliente", i));
        p.StatusId = v.Inteiro(K("viagem.parcela%d.status.id", i));
        // The key says only "tipo", but the value goes to Subtipo.
        p.Subtipo = v.Inteiro(K("viagem.parcela%d.tipo", i));
        p.Valor = v.Decimal(K("viagem.parcela%d.valor", i));
    }
    TQuitacao& q = r.Quitacao();
    q.EntregaRessalva = v.Flag(K("viagem.quitacao.entrega.ressalva"));
    q.Indicador = v.Flag(K("viagem.quitacao.indicador"));
    q.Prazo = v.Inteiro(K("viagem.quitacao.prazo"));
    q.OrigemPagamento = v.Inteiro(K("viagem.quitacao.origem.pagamento"));
    q.DescontoTipo = v.Inteiro(K("viagem.quitacao.desconto.tipo"));
    // The tolerance and the upper limit of each band use tcDe3, while the band's percentage keeps
    // the default tcDe2.
    q.DescontoTolerancia = v.Decimal(K("viagem.quitacao.desconto.tolerancia"), T::tcDe3);
    for (int i = 1; i <= v.Qtde(K("viagem.quitacao.desconto.faixa.qtde")); ++i) {
        TDescontoFaixaCollectionItem& faixa = q.DescontoFaixas().New();
        faixa.Ate = v.Decimal(K("viagem.quitacao.desconto.faixa%d.ate", i), T::tcDe3);
        faixa.Percentual = v.Decimal(K("viagem.quitacao.desconto.faixa%d.percentual", i));
    }
    r.DiferencaFreteCredito = v.Flag(K("viagem.diferencafrete.credito"));
    r.DiferencaFreteDebito = v.Flag(K("viagem.diferencafrete.debito"));
    r.DiferencaFreteTarifaMotorista = v.Decimal(K("viagem.diferencafrete.tarifamotorista"));
}

}  // namespace

// A key "a" with value "1" becomes an element a holding 1, inside one return element. Keys and
// values are copied as they stand, without trimming or escaping, and repeated keys give repeated
// elements; a group without pairs gives an empty return element.
QString TRetornoEnvio::ConverterRetornoPamcard(const QString& grupo) {
    const TPares pares(grupo);
    QString s = QStringLiteral("<return>");
    for (const auto& [chave, valor] : pares.lista)
        s += QLatin1Char('<') + chave + QLatin1Char('>') + valor + QStringLiteral("</") + chave +
             QLatin1Char('>');
    return s + QStringLiteral("</return>");
}

// Indexes the pairs once, stores code, message and verdict, and only then reads the values of the
// current operation. True means that the answer was read, even if the operator refused the
// request.
bool TRetornoEnvio::LerRetorno_Pamcard() {
    dfe::TLeitor& l = *leitor_;
    TRetEnvio& r = *retEnvio_;
    // Searches the whole answer, not just the part before the root element, and runs before
    // anything is stored.
    if (l.Arquivo.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) ||
        l.Arquivo.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
        return false;
    return SemExcecao([&] {
        const QString retorno = l.rExtrai(1, QStringLiteral("return"));
        // Without a return group there is nothing to judge, so the reading fails with the record
        // unchanged.
        if (retorno.isEmpty())
            return false;
        const TPares pares(retorno);
        // Leaves the reader on the converted form, where values can be found by element name. The
        // lookups below do not depend on it, as TValores uses the pairs and a reader of its own.
        l.Grupo = ConverterRetornoPamcard(retorno);
        TValores v(pares);
        r.Codigo = v.Texto(K("mensagem.codigo"));
        r.Mensagem = v.Texto(K("mensagem.descricao"));
        // Only the exact text "0" is acceptance; a missing code gives an empty text and so a
        // refusal.
        const bool aceito = r.Codigo == QLatin1String("0");
        // Before the operation's values: a value that fails to convert keeps the verdict.
        r.Sucesso = aceito ? QStringLiteral("true") : QStringLiteral("false");
        // A refused request has no operation values to read and ends here as a successful reading.
        // Adding payments is the exception, because its message for each instalment is stored
        // whatever the verdict.
        if (!aceito && Operacao != TpOperacao::opAdicionarPagamento)
            return true;
        switch (Operacao) {
            case TpOperacao::opAdicionar:
            case TpOperacao::opAdicionarTacAgregado:
                LerDeclaracao(v, r);
                break;
            case TpOperacao::opAdicionarPagamento:
                // One message for each instalment, code and description joined: "5" and "paid"
                // give "5 - paid".
                for (int i = 1; i <= v.Qtde(K("mensagem.parcela.qtde")); ++i)
                    r.DocumentoPagamento().New().Mensagem =
                        v.Texto(K("mensagem.parcela%d.codigo", i)) + QStringLiteral(" - ") +
                        v.Texto(K("mensagem.parcela%d.descricao", i));
                break;
            case TpOperacao::opObterCodigoIOT:
                LerConsulta(v, r);
                break;
            case TpOperacao::opEncerrar:
            case TpOperacao::opEncerrarTacAgregado:
                // The closing operation returns its protocol under "numero", whereas a query
                // returns it under "protocolo".
                r.ProtocoloEncerramento = v.Texto(K("viagem.antt.ciot.encerramento.numero"));
                r.CodigoIdentificacaoOperacao = v.Texto(K("viagem.antt.ciot.numero"));
                r.Protocolo = v.Texto(K("viagem.antt.ciot.protocolo"));
                break;
            case TpOperacao::opIncluirRota:
                // The route's number is required: if it is missing or not a number the reading
                // gives false, though Sucesso already says "true".
                r.Rota().Id = v.TextoInteiro(K("viagem.rota.id"));
                break;
            case TpOperacao::opRoteirizar:
                // Reuses the declaration's route reader with the routing's own name for the plaza
                // count.
                LerRoteiro(v, r, "viagem.pedagio.pracas.quantidade");
                break;
            case TpOperacao::opIncluirCartaoPortador:
                r.CartaoNumero = v.Texto(K("viagem.cartao.numero"));
                break;
            case TpOperacao::opPagamentoPedagio:
                // Only these three toll fields are written; the rest of the toll record stays as
                // it was.
                r.Pedagio().Valor = v.Decimal(K("viagem.pedagio.valor"));
                r.Pedagio().ValorCarregado = v.Decimal(K("viagem.pedagio.valor.carregado"));
                r.Pedagio().Protocolo = v.Texto(K("viagem.pedagio.protocolo"));
                break;
            case TpOperacao::opConsultarFreteMinimo:
                r.ValorFreteMinimo = v.Decimal(K("viagem.frete.minimo.valor"));
                r.ValorFreteMinimoIda = v.Decimal(K("viagem.frete.minimo.valor.ida"));
                r.ValorFreteMinimoRetorno = v.Decimal(K("viagem.frete.minimo.valor.retorno"));
                break;
            // For any other operation the code, the message and the verdict are the whole result.
            default:
                break;
        }
        return true;
    });
}

}  // namespace transport::ciot
