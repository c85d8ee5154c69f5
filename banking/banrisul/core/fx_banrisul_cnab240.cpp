// CNAB 240 remittance and return of the Banrisul layout: file and batch headers, segments P, Q,
// R (fine), Y-04 (PIX) and Y-52 (invoices) over the FEBRABAN table, the trailers counting the
// records and titles written and their total, and the reading of segments T, U and Y.
#include <cmath>

#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A person who is neither an individual nor a company goes out as "9". GerarRegistroTransacao240
// also uses this mapping for the payer, so a change here reaches both the headers and segment Q.
QString TipoInscricao(TFxPessoa tipo) {
    switch (tipo) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

// A one-position digit: blank when empty; a longer one is an error naming the field.
QString UmDigito(const QString& digito, const char* campo) {
    // Trimming comes before the size check, so " 5 " passes as "5" and a field of blanks counts as
    // empty.
    const QString d = digito.trimmed();
    if (d.size() > 1) {
        throw EFxBoleto(
            QStringLiteral("O campo %1 pede 1 posição: %2").arg(QString::fromUtf8(campo), d));
    }
    return d.isEmpty() ? QStringLiteral(" ") : d;
}

// The agreement of both headers: Banrisul's is a number. Separators typed with it go; a letter
// or another sign is refused, naming the setting, rather than dropped from one header and kept
// in the other.
QString ConvenioNumerico(const QString& convenio) {
    QString digitos;
    for (QChar ch : convenio) {
        // QChar::isDigit also accepts digits of other scripts. The limit of 128 keeps only 0 to 9,
        // and the other digits fall through to the error below.
        if (ch.isDigit() && ch.unicode() < 128) {
            digitos.append(ch);
        } else if (ch != QChar('.') && ch != QChar('-') && ch != QChar('/') && !ch.isSpace()) {
            throw EFxBoleto(QStringLiteral("O Convênio da configuração do boleto deve ter só "
                                           "números para o Banrisul: %1")
                                .arg(convenio.trimmed()));
        }
    }
    // "12.345-6" returns "123456". An empty agreement, or one with separators alone, returns an
    // empty text without raising an error.
    return digitos;
}

// The comparison is exact and case-sensitive after trimming. A kind that is not in the table goes
// as "02", the same code as DM; "99" is used only when the title says OUTROS.
QString Especie240(const QString& especie) {
    struct Linha {
        const char* sigla;
        const char* codigo;
    };
    static const Linha kEspecies[] = {{"DM", "02"},  {"DMI", "03"},   {"DS", "04"}, {"DSI", "05"},
                                      {"LC", "07"},  {"NP", "12"},    {"PC", "22"}, {"CC", "31"},
                                      {"BDP", "32"}, {"OUTROS", "99"}};
    const QString e = especie.trimmed();
    for (const Linha& l : kEspecies) {
        if (e == QLatin1String(l.sigla)) {
            return QString::fromLatin1(l.codigo);
        }
    }
    return QStringLiteral("02");
}

// Gives the movement code repeated in each segment of a title. An occurrence type without a case
// here is sent as "01", so a new kind of instruction needs its own case or it goes out under that
// code.
QString Movimento240(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaAlterarJurosMora:
            return QStringLiteral("12");
        case toRemessaAlterarMulta:
            return QStringLiteral("14");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("18");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("19");
        case toRemessaOutrasOcorrencias:
            return QStringLiteral("31");
        default:
            return QStringLiteral("01");
    }
}

// A value × 10^casas, rounded half away from zero.
std::int64_t Arredondado(double valor, double escala) {
    // escala is the factor itself, so 100 keeps two decimals. Rounding matters because a double
    // may fall just short: 1.15 × 100 is 114.99999999999999, which a plain cast would cut to 114
    // instead of 115.
    return static_cast<std::int64_t>(std::llround(valor * escala));
}

}  // namespace

// Opens a remittance and has to run before any title, since the segments continue the record count
// and the total restarted here. The result is two records joined by CRLF, with no line break after
// the second.
QString TFxBanrisul::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const QDateTime agora = FxBoleto().Agora();
    // The file version alone decides this flag, for the batch header's filler too. The batch
    // trailer chooses its filler by fpLayoutVersaoLote instead, so the two settings have to be
    // changed together.
    const bool v103 = fpLayoutVersaoArquivo >= 103;
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = TipoInscricao(c.TipoInscricao());
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = UmDigito(c.AgenciaDigito, "dígito da agência");
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = UmDigito(c.ContaDigito, "dígito da conta");
    e.nome = c.Nome;
    // Cleaned once and used in both headers, so a refused character stops the remittance before
    // either record is built.
    const QString convenio = ConvenioNumerico(c.Convenio);
    using enum TipoCampoCnab;
    // The agreement takes 13 digits, the same in both headers; the branch has four after a zero.
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("BANRISUL"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {33, 13, Num, convenio, "convênio"},
            {46, 7, Brancos},
            {53, 1, Zeros},
            {54, 4, Num, e.agencia, "agência"},
        });
    // Fields are given as start and length, counted from 1. The agreement starts at 34 here and at
    // 33 in the file header, and the blanks after it run up to 53, just before the branch.
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora},
                                {
                                    {12, 2, Fixo, v103 ? "  " : "00", "uso exclusivo"},
                                    {34, 13, Num, convenio, "convênio"},
                                    {47, 7, Brancos},
                                    {200, 8, v103 ? Brancos : Zeros},
                                });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Returns one text of 24 characters, which segment P places whole at position 118: 1 for the code,
// 8 for the date and 15 for the value. The exempt form is "3" followed by 23 zeros, so both forms
// have the same length.
QString TFxBanrisul::GrupoJuros240(const TFxTitulo& titulo) const {
    const QString zeros = QString(23, QChar('0'));
    auto grupo = [&titulo](int codigo) {
        return QString::number(codigo) +
               DataTexto(titulo.DataMoraJuros, QStringLiteral("ddmmyyyy")) +
               layout::Escalado(titulo.ValorMoraJuros, 15, "juros");
    };
    // No interest is code 3 (exempt) in every version: FEBRABAN has no code 0.
    if (fpLayoutVersaoArquivo < 103) {
        // Before version 103 the interest date alone decides: with a date the group goes with code
        // 1, whatever CodigoMora says, and without one the title is exempt. From 103 on, the value
        // and CodigoMora decide and the date is only copied.
        return titulo.DataMoraJuros > 0 ? grupo(1) : QStringLiteral("3") + zeros;
    }
    // A discounted title is sent as exempt before its interest fields are looked at, so a value
    // filled in on it is not sent.
    if (titulo.CaracTitulo == tcDescontada) {
        return QStringLiteral("3") + zeros;
    }
    const QString mora = titulo.CodigoMora().trimmed();
    // Only "1" and "2" are kept. Any other text, an empty one included, becomes 3, and the title
    // then goes as exempt even with a ValorMoraJuros above zero.
    const int codigo = mora == QLatin1String("1") ? 1 : mora == QLatin1String("2") ? 2 : 3;
    if (titulo.ValorMoraJuros > 0 && codigo != 3) {
        // With code 2 the value is a percentage: 99.99 passes and 100 is refused. With code 1 it
        // is an amount, and this limit does not apply.
        if (codigo == 2 && titulo.ValorMoraJuros > 99.99) {
            throw EFxBoleto(
                QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
        }
        return grupo(codigo);
    }
    return QStringLiteral("3") + zeros;
}

// Writes P and Q for each title, then R, Y-04 and Y-52 when the title or the beneficiary calls for
// them. Each record takes its number from ++fpQtdRegsLote at the moment it is built, so the order
// of building must stay the order in the returned text. The count and total for the trailer are
// raised only at the end.
QString TFxBanrisul::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const bool v103 = fpLayoutVersaoArquivo >= 103;

    // 1. Write-off code and days, derived without changing the title. Both are numbers: a
    // title without a write-off date is not written off ("2") after zero days.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    // A write-off date on or before the due date counts as no write-off, and the days then go as
    // zero.
    const int diasBaixa = baixa ? DiasEntre(titulo.DataBaixa, titulo.Vencimento()) : 0;
    // Instrucao2, when filled, wins over the code derived from the dates, but the days still come
    // from the dates. Only "0", "1" and "2" are accepted.
    QString codigoBaixa = titulo.Instrucao2.trimmed();
    if (codigoBaixa.isEmpty()) {
        codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    } else if (codigoBaixa != QLatin1String("0") && codigoBaixa != QLatin1String("1") &&
               codigoBaixa != QLatin1String("2")) {
        throw EFxBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    }
    // 2. Protest group.
    const int diasProtesto =
        titulo.DataProtesto() > 0 ? DiasEntre(titulo.DataProtesto(), titulo.Vencimento()) : 0;
    // One position for the code and two for the days: 5 days give "105". Without a protest date,
    // or with no days between it and the due date, the group is "000".
    QString protesto = (diasProtesto == 0 ? QStringLiteral("0") : QStringLiteral("1")) +
                       layout::Num(diasProtesto, 2, "dias de protesto");
    // This replaces the group built above, so in version 103 a title marked not to be protested
    // goes as code 3 with zero days even if it has a protest date.
    if (v103 && titulo.CodigoNegativacao == cnNaoProtestar) {
        protesto = QStringLiteral("300");
    }
    // 3. Interest group.
    const QString juros = GrupoJuros240(titulo);

    const QString movimento = Movimento240(titulo.OcorrenciaOriginal.Tipo);
    // Code 1 is the starting value and stays for every kind of title other than the three tested
    // below.
    QString carteira = QStringLiteral("1");
    if (titulo.CaracTitulo == tcVinculada) {
        carteira = QStringLiteral("2");
    } else if (titulo.CaracTitulo == tcCaucionada) {
        carteira = QStringLiteral("3");
    } else if (titulo.CaracTitulo == tcDescontada) {
        carteira = QStringLiteral("4");
    }
    QString distribuicao = QStringLiteral("0");
    if (v103) {
        // A PIX key takes precedence: with one filled in, "P" is sent whatever IdentDistribuicao
        // says. Before version 103 the field stays "0".
        distribuicao = !c.PIX.Chave.isEmpty()                      ? QStringLiteral("P")
                       : c.IdentDistribuicao == tbClienteDistribui ? QStringLiteral("2")
                                                                   : QStringLiteral("1");
    }
    QString contrato = QString(10, QChar('0'));
    if (v103) {
        // The contract number depends on the kind of title, and only simple and discounted titles
        // have one here; the other kinds pass an empty text. Before version 103 the field is ten
        // zeros for all of them.
        contrato = titulo.CaracTitulo == tcSimples      ? QStringLiteral("805076")
                   : titulo.CaracTitulo == tcDescontada ? QStringLiteral("603015")
                                                        : QString();
    }
    // The amount decides whether there is a discount. A discount date without an amount is
    // ignored, and code, date and value all go as for no discount.
    const bool comDesconto = titulo.ValorDesconto > Currency();

    febraban240::Empresa e;
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = UmDigito(c.AgenciaDigito, "dígito da agência");
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = UmDigito(c.ContaDigito, "dígito da conta");
    febraban240::TituloP dp;
    dp.carteira = carteira;
    dp.tipoDocumento = v103 ? QStringLiteral("1") : QStringLiteral("0");
    dp.emissao = c.ResponEmissao == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1");
    dp.distribuicao = distribuicao;
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataProcessamento;
    // With an amount, the date chooses the code: "1" when there is a discount date and "3" when
    // there is none.
    dp.codigoDesconto = !comDesconto              ? QStringLiteral("0")
                        : titulo.DataDesconto > 0 ? QStringLiteral("1")
                                                  : QStringLiteral("3");
    dp.dataDesconto = comDesconto ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = comDesconto ? titulo.ValorDesconto : Currency();
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // Falls back to the document number when SeuNumero is empty. LerRetorno240 applies the same
    // fallback when it reads the field back.
    dp.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    dp.codigoBaixa = codigoBaixa;

    using enum TipoCampoCnab;
    // The records are numbered as they are written, from the count the batch header set.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, ++fpQtdRegsLote, "P", movimento},
        dp,
        {
            {37, 1, Brancos},
            {38, 10, Num, SomenteNumeros(MontarCampoNossoNumero(titulo)), "nosso número"},
            {48, 10, Brancos},
            {106, 1, Zeros},
            {118, 24, Fixo, juros, "juros"},
            {221, 3, Fixo, protesto, "protesto"},
            {225, 3, Num, diasBaixa, "dias para baixa"},
            {230, 10, Num, contrato, "contrato"},
            {240, 1, Fixo, v103 ? "1" : " ", "uso exclusivo"},
        });

    febraban240::Pagador pq = Pagador240(sacado);
    // Set after Pagador240 so that this layout's own mapping, with "9" for other kinds of person,
    // is the one that reaches segment Q.
    pq.tipoInscricao = TipoInscricao(sacado.TipoPessoa);
    const QString q = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                             {fpNumero, ++fpQtdRegsLote, "Q", movimento}, pq,
                                             {{154, 16, Zeros}, {170, 40, Brancos}});
    QString registros = p + QStringLiteral("\r\n") + q;

    // PercentualMulta holds an amount or a percentage, as MultaValorFixo says. At zero, segment R
    // is not written and takes no sequence number, so the next record follows Q without a gap.
    if (titulo.PercentualMulta > 0) {
        // Two decimals: the amount in cents, or the percentage with one decimal and a zero.
        febraban240::TituloR dr;
        dr.codigoMulta = titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
        dr.dataMulta = titulo.DataMulta;
        // A fixed fine of 12.34 becomes 1234. A percentage is rounded to one decimal first: 2.25 ×
        // 10 is 22.5, rounded to 23, then × 10 gives 230, which reads as 2.30.
        const std::int64_t multa = titulo.MultaValorFixo
                                       ? Arredondado(titulo.PercentualMulta, 100)
                                       : Arredondado(titulo.PercentualMulta, 10) * 10;
        registros +=
            QStringLiteral("\r\n") +
            febraban240::SegmentoR(
                Registro(240, QStringLiteral("segmento R")),
                {fpNumero, ++fpQtdRegsLote, "R", movimento}, dr,
                v103 ? febraban240::Campos{{75, 15, Num, multa, "multa"}}
                     : febraban240::Campos{
                           {75, 15, Num, multa, "multa"}, {180, 28, Zeros}, {208, 33, Brancos}});
    }
    // The first eight positions of both Y records: three for the bank, then batch 0001 and record
    // type 3. The batch is fixed because a remittance has just one.
    const QString inicio = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00013");
    // Unlike the distribution code "P", this record does not depend on version 103: a filled key
    // writes it in every version.
    if (!c.PIX.Chave.isEmpty()) {
        // The key goes as typed, with the type of the beneficiary's setting: a key without a
        // type would be read as another kind of key.
        if (c.PIX.TipoChavePIX == tchNenhuma) {
            throw EFxBoleto(QStringLiteral("O tipo da chave PIX do cedente não foi informado: o "
                                           "segmento Y-04 leva o tipo junto da chave %1.")
                                .arg(c.PIX.Chave));
        }
        // The fields follow one another without gaps and end at 240 (159 + 82 - 1). Changing one
        // length means moving the starts after it.
        registros +=
            QStringLiteral("\r\n") +
            Registro(240, QStringLiteral("segmento Y-04"))
                .Montar({
                    {1, 8, Fixo, inicio, "banco, lote e registro"},
                    {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                    {14, 1, Fixo, "Y", "segmento"},
                    {15, 1, Brancos},
                    {16, 2, Fixo, movimento, "movimento"},
                    {18, 2, Fixo, "04", "identificação do registro opcional"},
                    {20, 61, Brancos},
                    {81, 1, Fixo, CodigoTipoChavePix(c.PIX.TipoChavePIX), "tipo da chave PIX"},
                    {82, 77, Livre, c.PIX.Chave.trimmed(), "chave PIX"},
                    {159, 82, Brancos},
                });
    }
    // The first invoice decides: with no invoice, or with no value in the first, the segment is
    // not written. At most two invoices go out, and any after the second in the list are left out.
    if (v103 && !titulo.ListaDadosNFe.empty() && titulo.ListaDadosNFe[0].ValorNFe > Currency()) {
        const TFxDadosNFe& n1 = titulo.ListaDadosNFe[0];
        const bool segunda = titulo.ListaDadosNFe.size() > 1;
        // Without a second invoice an empty record stands in for it, so the value and date fields
        // below always have something to read. The number then goes as blanks and the key as
        // zeros.
        const TFxDadosNFe n2 = segunda ? titulo.ListaDadosNFe[1] : TFxDadosNFe();
        registros +=
            QStringLiteral("\r\n") +
            Registro(240, QStringLiteral("segmento Y-52"))
                .Montar({
                    {1, 8, Fixo, inicio, "banco, lote e registro"},
                    {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                    {14, 1, Fixo, "Y", "segmento"},
                    {15, 1, Brancos},
                    {16, 2, Fixo, movimento, "movimento"},
                    {18, 2, Fixo, "52", "identificação do registro opcional"},
                    {20, 15, Alfa, n1.NumNFe, "número da nota fiscal"},
                    {35, 15, Valor, n1.ValorNFe, "valor da nota fiscal"},
                    {50, 8, Data8, n1.EmissaoNFe, "emissão da nota fiscal"},
                    {58, 44, Alfa, n1.ChaveNFe, "chave da nota fiscal"},
                    {102, 15, segunda ? Alfa : Brancos, n2.NumNFe, "número da nota fiscal 2"},
                    {117, 15, Valor, n2.ValorNFe, "valor da nota fiscal 2"},
                    {132, 8, Data8, n2.EmissaoNFe, "emissão da nota fiscal 2"},
                    {140, 44, segunda ? Alfa : Zeros, n2.ChaveNFe, "chave da nota fiscal 2"},
                    {184, 57, Brancos},
                });
    }
    // This counts titles, while fpQtdRegsLote counts records: a title with P, Q and R adds 1 here
    // and 3 there. The value is added whatever the movement, so a write-off instruction weighs in
    // the total like a new title.
    ++fpQtdRegsCobranca;
    totalLote240_ += titulo.ValorDocumento();
    return registros;
}

// Closes the remittance from the counters kept in the object and does not read the list it
// receives. It therefore has to follow the titles of the same header, with no other remittance of
// this object in between.
QString TFxBanrisul::GerarRegistroTrailler240(const QStringList&) {
    // The destructor restarts the counters when the method ends, whether it returns or throws. It
    // runs after the returned text is built, so both trailers still see the full counts, and the
    // next remittance does not inherit them.
    struct Reinicio {
        TFxBancoClass* b;
        ~Reinicio() { b->ReiniciarContadores(); }
    } reinicio{this};
    using enum TipoCampoCnab;
    febraban240::Totais totais;
    // All titles are added to the first group of totals, whichever portfolio code segment P gave
    // them.
    totais.quantidade[0] = fpQtdRegsCobranca;
    totais.valor[0] = totalLote240_;
    // The 2 stands for the batch header and this trailer. Three titles with only P and Q make 6
    // records, so 8 here and 10 in the file trailer, which also counts the file's own header and
    // trailer. Both filler variants end at position 240; only the point where zeros give way to
    // blanks differs.
    const QString lote = febraban240::TrailerLote(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")), fpNumero, fpQtdRegsLote + 2,
        totais,
        fpLayoutVersaoLote >= 60 ? febraban240::Campos{{47, 69, Zeros}, {116, 125, Brancos}}
                                 : febraban240::Campos{{47, 77, Zeros}, {124, 117, Brancos}});
    const QString arquivo = febraban240::TrailerArquivo(
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fpQtdRegsLote + 4);
    return lote + QStringLiteral("\r\n") + arquivo;
}

// Reads the file header from the first line and the batch header from the second, then makes one
// title from each segment T with the U and optional Y after it. The titles replace the current
// list.
void TFxBanrisul::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    // The fallback of -1 keeps an unreadable bank code from matching. This check stands before the
    // try, so its message goes out unwrapped and the titles already in the list stay untouched.
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(QStringLiteral("\"%1\" não é um arquivo de retorno do(a) %2")
                            .arg(boleto.NomeArqRetorno, fpNome.toUpper()));
    }
    const QString nome = header.Aparado(73, 30);
    const QString convenio = lote.Aparado(34, 13);
    const QString agencia = lote.Aparado(54, 5);
    const QString digitoAgencia = lote.Aparado(59, 1);
    const QString conta = lote.Aparado(60, 12);
    const QString digitoConta = lote.Aparado(72, 1);
    // Letters are kept along with the digits and raised to capitals; only punctuation and blanks
    // are dropped.
    const QString documento =
        platform::fxutil::SomenteLetrasENumeros(lote.Copiar(20, 14)).toUpper();
    // Declared before the try with the size in force, because the loop overwrites
    // fpTamanhoMaximoNossoNum at each title and an error may leave it at any point.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    try {
        // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
        boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
        boleto.DataArquivo = header.Data(144, 4);
        boleto.DataCreditoLanc = lote.Data(200, 4);
        // Only with this setting does the file overwrite the beneficiary. The name and kind of
        // person come from the file header and the rest from the batch header; a kind other than 1
        // is taken as a company.
        if (boleto.LeCedenteRetorno) {
            c.Nome = nome;
            c.SetCNPJCPF(documento);
            c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
            c.Convenio = convenio;
            c.SetAgencia(agencia);
            c.AgenciaDigito = digitoAgencia;
            c.SetConta(conta);
            c.ContaDigito = digitoConta;
        }
        boleto.ListadeBoletos.Clear();
        // Ten positions are the 8 digits of the nosso número plus its two check digits; eight
        // leave the check digits out.
        const int tamanho = boleto.LerNossoNumeroCompleto ? 10 : 8;
        // The last two lines are the trailers, and a T needs a U after it, so the last useful T is
        // the fourth line from the end. With 6 lines (two headers, T, U, two trailers) only index
        // 2 is visited. A shorter file gives no titles and no error.
        for (int i = 2; i < retorno.size() - 3; ++i) {
            LinhaRetorno t = Linha(retorno, i);
            // Only a T starts a title. The U and Y lines are read from their T and skipped when
            // the loop reaches them.
            if (t.Copiar(14, 1) != QLatin1String("T")) {
                continue;
            }
            // The line after T is taken as its U without looking at its segment letter, so the
            // amounts depend on the two being adjacent. The line after that is checked before use,
            // further down.
            LinhaRetorno u = Linha(retorno, i + 1);
            const LinhaRetorno y = Linha(retorno, i + 2);
            TFxTitulo* titulo = boleto.CriarTituloNaLista();
            const QString codigo = t.Copiar(16, 2);
            // "AB" is not a number, while CodOcorrenciaToTipo takes one, so it is passed as 999.
            // Another code that cannot be read as a number falls back to 0.
            titulo->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(
                codigo == QLatin1String("AB") ? 999 : CodigoNumerico(codigo, 0));
            const bool liquidacao = EhOcorrenciaLiquidacao(titulo->OcorrenciaOriginal.Tipo);
            // Set before the amounts and dates are read, so that the mode covers all of them on
            // both lines. It depends on the occurrence, which is why the occurrence type is worked
            // out first.
            t.SetEstrita(liquidacao);
            u.SetEstrita(liquidacao);
            // The document field spans 134 to 148 and is aligned to the right, so each kind is
            // read back from 148: 11 positions from 138, 14 from 135, or the whole 15 from 134.
            switch (t.Inteiro(133, 1, 0)) {
                case 1:
                    titulo->Sacado.TipoPessoa = pFisica;
                    titulo->Sacado.CNPJCPF = t.Copiar(138, 11);
                    break;
                case 2:
                    titulo->Sacado.TipoPessoa = pJuridica;
                    titulo->Sacado.CNPJCPF = t.Copiar(135, 14);
                    break;
                default:
                    titulo->Sacado.TipoPessoa = pOutras;
                    titulo->Sacado.CNPJCPF = t.Copiar(134, 15);
                    break;
            }
            titulo->Sacado.NomeSacado = t.Aparado(149, 40);
            titulo->NumeroDocumento = t.Aparado(59, 15);
            const QString seu = t.Copiar(106, 25);
            // A blank field takes the document number, as in the remittance. A filled one is kept
            // with its 25 positions, padding included.
            titulo->SeuNumero = seu.trimmed().isEmpty() ? titulo->NumeroDocumento : seu;
            titulo->SetCarteira(t.Copiar(58, 1));
            // The size is changed only around SetNossoNumero, which receives 10 characters when
            // the full number is read, and goes back to 8 for the rest of the loop.
            fpTamanhoMaximoNossoNum = tamanho;
            titulo->SetNossoNumero(t.Copiar(38, tamanho));
            fpTamanhoMaximoNossoNum = 8;
            const TDateTime vencimento = t.Data(74, 4);
            // A missing due date leaves the new title's date as it was created, instead of setting
            // it to zero.
            if (vencimento > 0) {
                titulo->SetVencimento(vencimento);
            }
            // The face value and the collection fee come from segment T; the amounts and dates
            // after them come from U.
            titulo->SetValorDocumento(t.Valor(82, 15));
            titulo->ValorDespesaCobranca = t.Valor(199, 15);
            titulo->ValorMoraJuros = u.Valor(18, 15).ToDouble();
            titulo->ValorDesconto = u.Valor(33, 15);
            titulo->ValorAbatimento = u.Valor(48, 15);
            titulo->ValorIOF = u.Valor(63, 15);
            titulo->ValorPago = u.Valor(78, 15);
            titulo->ValorRecebido = u.Valor(93, 15);
            titulo->ValorOutrasDespesas = u.Valor(108, 15);
            titulo->ValorOutrosCreditos = u.Valor(123, 15);
            titulo->DataOcorrencia = u.Data(138, 4);
            titulo->DataCredito = u.Data(146, 4);
            // Five reasons of two positions each, from 214 to 223. Blank ones are skipped, and
            // both lists grow together, so an index in one finds its description in the other.
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString motivo = t.Copiar(pos, 2);
                if (motivo != QLatin1String("  ")) {
                    titulo->MotivoRejeicaoComando.append(motivo);
                    titulo->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                        titulo->OcorrenciaOriginal.Tipo, motivo.trimmed()));
                }
            }
            // The Y is optional: two lines after a T there may be the next title's T or the batch
            // trailer, so the letter is checked first. The key sits where segment Y-04 of the
            // remittance puts it, at 82 with 77 positions.
            if (y.Copiar(14, 1) == QLatin1String("Y") && !y.Aparado(82, 77).isEmpty()) {
                titulo->QrCode.PIXQRCodeDinamico(y.Aparado(82, 77), y.Aparado(159, 35), *titulo);
            }
        }
    } catch (const EFxBoleto& e) {
        // The error is raised again with the file and bank in front of the first message. Titles
        // read before it stay in the list, including the one being filled, so after a failure the
        // list is partial.
        throw EFxBoleto(QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno "
                                       "\"%1\" do(a) %2: %3")
                            .arg(boleto.NomeArqRetorno, fpNome.toUpper(), e.Mensagem()));
    }
}

}  // namespace banking
