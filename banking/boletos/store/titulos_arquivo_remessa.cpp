/*
 * Turns rows of titles into the titles of a boleto component, either for the remittance file or
 * for the slips, and finds how many titles one file can hold. Both filling functions walk the
 * table from its first row, let NovoTitulo create a title with the shared data, add what differs
 * (charges, texts, payer's document, occurrence) and put the cursor back on the first row. The
 * capacity count generates trial files from a filtered table through that same filling code. It
 * empties the component's title list on the way, so it has to run before the titles are added for
 * good.
 */
#include "banking/boletos/store/titulos_arquivo_remessa.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

using platform::base::Currency;

QString Texto(const TCamposRegistro& r, const char* campo) {
    const QVariant v = r(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

// A null counts as zero and a stored Currency passes unchanged. Another type goes through a
// double, where a text that is no number also gives 0.
Currency Valor(const TCamposRegistro& r, const char* campo) {
    const QVariant v = r(QLatin1String(campo));
    if (v.isNull()) {
        return Currency();
    }
    // canConvert alone would also accept types with a registered conversion, so the exact type is
    // checked before the value is taken as it is.
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>();
    }
    return Currency::FromDoubleBankers(v.toDouble());
}

// A null gives 0, the same value the callers use for a date that is not set. A pure date is
// converted without a time of day, while a date with time keeps it.
platform::base::TDateTime Momento(const TCamposRegistro& r, const char* campo) {
    const QVariant v = r(QLatin1String(campo));
    if (v.isNull()) {
        return 0;
    }
    if (v.metaType() == QMetaType::fromType<QDate>()) {
        return platform::base::DateToTDateTime(v.toDate());
    }
    return platform::base::DateTimeToTDateTime(v.toDateTime());
}

// Splitting an empty text would give one empty line, hence the early empty list. The pattern tries
// CR LF first, so "Linha um\r\nLinha dois" gives two lines and not an empty one between them.
QStringList Linhas(const QString& texto) {
    return texto.isEmpty() ? QStringList()
                           : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

// What the file and the slip of a remittance title share: due date, wallet, nosso número,
// document number and date, species, value and the payer's address.
TFxTitulo& NovoTitulo(TFxBoleto& boleto, const TCamposRegistro& remessa,
                      const TCamposRegistro& titulo) {
    // The title is already in the component's list here; callers go on filling it through the
    // returned reference.
    TFxTitulo& t = *boleto.CriarTituloNaLista();
    t.SetVencimento(Momento(titulo, "DT_VENCIMENTO"));
    t.DataDocumento = Momento(remessa, "DATA");
    t.EspecieDoc = Texto(remessa, "ESPECIE").trimmed();
    t.Aceite = atSim;
    t.SetCarteira(Texto(remessa, "CARTEIRA"));
    // The code is the title's identity for the bank: it becomes both the document number and the
    // base of nosso número.
    const QString codigo = QString::number(titulo(QStringLiteral("ID_TITULO")).toLongLong());
    t.NumeroDocumento = codigo;
    // Reads the wallet back from the title, so SetCarteira has to come first. For bank 1, wallet
    // 17 and code 345 give "17345"; other banks get "345".
    t.SetNossoNumero(boleto.Banco().Numero() == 1 ? t.Carteira() + codigo : codigo);
    t.SetValorDocumento(Valor(titulo, "VALOR"));
    t.ValorAbatimento = Currency();
    t.Sacado.NomeSacado = Texto(titulo, "CLI_RAZAOSOCIAL");
    t.Sacado.Logradouro = Texto(titulo, "CLI_ENDERECO");
    t.Sacado.Numero = Texto(titulo, "CLI_ENDNUMERO");
    t.Sacado.Bairro = Texto(titulo, "CLI_ENDBAIRRO");
    t.Sacado.Cidade = Texto(titulo, "CLI_ENDCIDADE");
    t.Sacado.UF = Texto(titulo, "CLI_ENDUF");
    t.Sacado.CEP = Texto(titulo, "CLI_ENDCEP");
    return t;
}

}  // namespace

// Trimming comes before the cut, so leading blanks do not use up the two places: " 123" gives
// "12", not "1".
QString InstrucaoRemessa(const QString& Instrucao) {
    return Instrucao.trimmed().left(2);
}

// A value of 100 with 30 amortised and a null remainder gives 70. The result is not floored at
// zero.
Currency SaldoTituloRemessa(const TCamposRegistro& Titulo) {
    return Valor(Titulo, "REC_VALOR") - Valor(Titulo, "REC_VALOR_AMORTIZADO") -
           Valor(Titulo, "REC_VALOR_RESTANTE");
}

void AdicionarTitulosArquivoRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                                    platform::db::MemoryTable& Titulos) {
    // One reader serves the whole loop: it reads the row the cursor stands on, so its values
    // change with each Next.
    const TCamposRegistro titulo = CamposDe(Titulos);
    for (bool ha = Titulos.First(); ha && !Titulos.Eof(); ha = Titulos.Next()) {
        TFxTitulo& t = NovoTitulo(Boleto, Remessa, titulo);
        // The processing date is the remittance's own date and not the clock, unlike in the slips.
        t.DataProcessamento = t.DataDocumento;
        const QString documento =
            platform::fxutil::DigitosDocumento(Texto(titulo, "CLI_CNPJCPF")).trimmed();
        t.Sacado.CNPJCPF = documento;
        // A CPF has 11 characters and a CNPJ 14, so the length without the mask decides the person
        // type. An empty document counts as a natural person.
        t.Sacado.TipoPessoa = documento.size() > 11 ? pJuridica : pFisica;
        t.LocalPagamento = Texto(Remessa, "LOCAL_DE_PAGAMENTO");
        // The file registers the title only: the bank charges what it registers.
        t.ValorDesconto = Currency();
        t.ValorMoraJuros = 0;
        t.DataMoraJuros = 0;
        t.DataAbatimento = 0;
        t.DataDesconto = 0;
        t.SetDataProtesto(0);
        t.PercentualMulta = 0;
        t.Mensagem = Linhas(Texto(Remessa, "MENSAGEM"));
        t.OcorrenciaOriginal.Tipo = toRemessaRegistrar;
        t.Instrucao1 = InstrucaoRemessa(Texto(Remessa, "INSTRUCAO1"));
        t.Instrucao2 = InstrucaoRemessa(Texto(Remessa, "INSTRUCAO2"));
    }
    Titulos.First();
}

void AdicionarBoletosRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                             const TCamposRegistro& Config, platform::db::MemoryTable& Titulos) {
    const TCamposRegistro titulo = CamposDe(Titulos);
    for (bool ha = Titulos.First(); ha && !Titulos.Eof(); ha = Titulos.Next()) {
        TFxTitulo& t = NovoTitulo(Boleto, Remessa, titulo);
        // A slip is processed at the moment it is made, by the component's clock, while its
        // document date stays the remittance's.
        t.DataProcessamento = platform::base::DateTimeToTDateTime(Boleto.Agora());
        // Needs the value that NovoTitulo has just set, since the interest is worked out on it: 2
        // % of 150 gives 3 a month.
        AplicarJurosTitulo(t, Valor(Config, "PERCENTUAL_JUROS"), t.ValorDocumento());
        t.PercentualMulta = Valor(Config, "PERCENTUAL_MULTA").ToDouble();
        t.Mensagem = Linhas(Texto(Config, "MENSAGEM"));
        // The slip prints the instructions as free text, so they are not cut to a two-character
        // code as in the file.
        t.Instrucao1 = Texto(Config, "INSTRUCAO1");
        t.Instrucao2 = Texto(Config, "INSTRUCAO2");
        t.Sacado.CNPJCPF = platform::fxutil::FormatarCPFouCNPJ(Texto(titulo, "CLI_CNPJCPF"));
        const QString local = Texto(Config, "LOCAL_DE_PAGAMENTO");
        // A place made only of blanks counts as none and gets the default; any other is kept
        // untrimmed.
        t.LocalPagamento =
            local.trimmed().isEmpty() ? QStringLiteral("QUALQUER AGENCIA BANCARIA") : local;
        t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    }
    Titulos.First();
}

int TitulosQueCabemNaRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                             platform::db::MemoryTable& Titulos) {
    // An active filter would hide rows from the count.
    Titulos.SetFiltered(false);
    const int total = Titulos.RecordCount();
    const QString nomeAntes = Boleto.NomeArqRemessa;
    // Undoes the trials on every way out, also when an exception that registros does not catch
    // passes through. The table ends without a filter, whatever filter it came with.
    struct Restaura {
        TFxBoleto& boleto;
        platform::db::MemoryTable& titulos;
        QString nome;
        ~Restaura() {
            boleto.ListadeBoletos.Clear();
            boleto.NomeArqRemessa = nome;
            titulos.SetFiltered(false);
            titulos.SetFilter({});
        }
    } restaura{Boleto, Titulos, nomeAntes};
    // The records of the file of the first `n` titles, -1 when it is not written.
    const auto registros = [&](int n) -> qint64 {
        // The filter stays set after this call returns, so it holds its own copy of n.
        Titulos.SetFilter([n](const platform::db::MemoryRow& r) { return r.Record() < n; });
        Titulos.SetFiltered(true);
        Boleto.ListadeBoletos.Clear();
        AdicionarTitulosArquivoRemessa(Boleto, Remessa, Titulos);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Boleto.NomeArqRemessa = QStringLiteral("capacidade.rem");
        try {
            Boleto.GerarRemessaStream(1, buffer);
        } catch (const EFxBoleto&) {
            return -1;
        }
        // Counts line breaks as records; only the growth from one trial to the next matters below.
        return bytes.count('\n');
    };
    // The usual case ends here after a single trial. Fewer than two titles need none, as there is
    // nothing to divide.
    if (total < 2 || registros(total) >= 0) {
        return total;
    }
    const qint64 um = registros(1);
    const qint64 dois = registros(2);
    if (um < 0 || dois < 0) {
        // When even one title is refused, the cause is not the number of titles, so all count as
        // fitting.
        return um < 0 ? total : 1;
    }
    // From here on a file of cabe titles is known to be written and one of naoCabe titles to be
    // refused. Each step keeps this and narrows the gap.
    int cabe = 2;
    int naoCabe = total;
    // The records grow by the same count per title: the counters that overflow first are the
    // detail sequence (CNAB 240, five positions) or the file's (CNAB 400, six), so the limit
    // is tried there first; any other limit is found by halving.
    const qint64 porTitulo = dois - um;
    const qint64 fixos = um - porTitulo;
    if (porTitulo > 0) {
        for (const qint64 limite : {qint64(99999), qint64(999999)}) {
            // A counter may number only the title records (0 occupied) or also headers and
            // trailers (fixos). With 2 records per title and 0 occupied, 99999 / 2 tries 49999
            // titles.
            for (const qint64 ocupados : {qint64(0), fixos}) {
                const qint64 k = (limite - ocupados) / porTitulo;
                // Only a candidate strictly between the bounds can tell something new.
                if (k <= cabe || k >= naoCabe) {
                    continue;
                }
                if (registros(static_cast<int>(k)) < 0) {
                    naoCabe = static_cast<int>(k);
                    continue;
                }
                cabe = static_cast<int>(k);
                // One more title being refused proves that cabe is the exact limit, which spares
                // the halving.
                if (naoCabe == cabe + 1 || registros(cabe + 1) < 0) {
                    return cabe;
                }
                cabe += 1;
            }
        }
    }
    // Relies on larger files being refused once a smaller one is. The gap is above 1, so meio lies
    // strictly between the bounds and the loop ends.
    while (naoCabe - cabe > 1) {
        const int meio = cabe + (naoCabe - cabe) / 2;
        (registros(meio) >= 0 ? cabe : naoCabe) = meio;
    }
    return cabe;
}

void TitulosDaSelecao(platform::db::MemoryTable& Destino,
                      const QVector<TTituloNovaRemessa>& Selecionados) {
    using platform::db::FieldType;
    using platform::db::MakeField;
    // The table may come from an earlier selection, so it is emptied before its columns are
    // declared again.
    Destino.Clear();
    Destino.AddField(MakeField(QStringLiteral("ID_TITULO"), FieldType::BigInt));
    Destino.AddField(MakeField(QStringLiteral("DT_VENCIMENTO"), FieldType::Date));
    Destino.AddField(MakeField(QStringLiteral("VALOR"), FieldType::Numeric));
    for (const char* campo : {"CLI_RAZAOSOCIAL", "CLI_CNPJCPF", "CLI_ENDERECO", "CLI_ENDNUMERO",
                              "CLI_ENDBAIRRO", "CLI_ENDCIDADE", "CLI_ENDUF", "CLI_ENDCEP"}) {
        Destino.AddField(MakeField(QString::fromLatin1(campo), FieldType::VarChar, 200));
    }
    Destino.Open();
    for (const TTituloNovaRemessa& t : Selecionados) {
        // Values go in by position, so their order must follow the AddField calls above.
        Destino.Append({t.Codigo, t.Vencimento, QVariant::fromValue(t.Valor), t.Cliente,
                        t.Documento, t.Endereco, t.Numero, t.Bairro, t.Cidade, t.UnidadeFederativa,
                        t.CEP});
    }
}

}  // namespace banking
