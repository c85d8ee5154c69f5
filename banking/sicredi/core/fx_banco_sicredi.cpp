/*
 * Builds the bank's CNAB 400 remittance, reads the matching return and derives the numbers both
 * depend on. The nosso número is put together from the issue year, a generation byte and a stored
 * five-digit sequence, then reused in the bar code, the remittance records and the key that pairs
 * a returned title with a remitted one. A remittance is one growing list of 400-column lines:
 * header first, then each title's detail and optional records, then the trailer, and each number
 * after the header comes from the list's current size. Check digits go through the shared
 * `fpModulo`, so one calculation must end before the next is set up. Reading a return overwrites
 * the beneficiary's data and replaces the title list.
 */
#include "banking/sicredi/core/fx_banco_sicredi.h"

#include <QDir>
#include <QFileInfo>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

using layout::Brancos;
using layout::Documento;
using layout::Escalado;
using layout::Num;
using layout::Valor;
using layout::Zeros;
using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

// 1 January 2000 as a day count: dates before it are written as zeros.
constexpr TDateTime k2000 = 36526;

// The zeros are as many as the letters of the format, so the field keeps its width: an unset date
// of 0 with "ddmmyy" gives "000000".
QString DataDesde2000(TDateTime data, const QString& formato) {
    if (data < k2000) {
        return Zeros(formato.size());
    }
    return FormatarDataCnab(data, formato);
}

// Right-aligned text with blanks on the left, cut to the width.
QString TextoDireita(const QString& valor, int largura) {
    return LimparValorCampo(valor).left(largura).rightJustified(largura, QChar(' '));
}

QString MovimentoRemessa400(TFxTipoOcorrencia tipo) {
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
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("18");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("19");
        case toRemessaOutrasOcorrencias:
            return QStringLiteral("31");
        case toRemessaNegativacaoSerasa:
            return QStringLiteral("45");
        case toRemessaExcluirNegativacaoSerasa:
            return QStringLiteral("75");
        case toRemessaExcluirNegativacaoSerasaBaixar:
            return QStringLiteral("76");
        // Any kind without a case of its own goes out as "01", the same code as a new
        // registration, so a new instruction needs its own case here.
        default:
            return QStringLiteral("01");
    }
}

// Maps the document kind to the bank's single letter by exact, case-sensitive comparison. A kind
// missing from the table is sent as "A", like "DMI". LerRetorno400 holds the reverse table, so a
// new pair belongs in both.
QString EspecieLetra400(const QString& especie) {
    static const char* const kTabela[][2] = {{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"},
                                             {"NS", "E"},  {"RC", "G"}, {"LC", "H"}, {"ND", "I"},
                                             {"DSI", "J"}, {"OS", "K"}};
    for (const auto& par : kTabela) {
        if (especie == QLatin1String(par[0])) {
            return QLatin1String(par[1]);
        }
    }
    return QStringLiteral("A");
}

// A pair of instruction code and days: `codigo` and the days from the due date when the date
// is at least three days after it, else "0000".
QString ParDias(TDateTime data, TDateTime vencimento, const char* campo) {
    // With a due date on day 45000, a date on day 45005 gives "06" and "05", while day 45002 is
    // too early and gives "0000". The result has four characters either way, which keeps later
    // columns in place.
    if (data > 0 && data >= vencimento + 3) {
        return QStringLiteral("06") + Num(DiasEntre(vencimento, data), 2, campo);
    }
    return QStringLiteral("0000");
}

}  // namespace

TFxBancoSicredi::TFxBancoSicredi(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 748;
    fpDigito = 10;
    fpNome = QStringLiteral("Sicredi");
    // Five digits cover the sequence alone; year, generation byte and check digit are added when
    // the number is printed. LerRetorno400 works with a larger limit because a return carries the
    // longer number.
    fpTamanhoMaximoNossoNum = 5;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 1;
    fpCodigosMoraAceitos = QStringLiteral("ABC0123");
    fpCodigosGeracaoAceitos = QStringLiteral("023456789");
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

void RegistrarLayoutSicredi() {
    // The factory makes a new layout for each owner and hands over its ownership through the
    // unique_ptr.
    RegistrarLayout(cobSicred,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSicredi>(dono); });
}

QString TFxBancoSicredi::GetLocalPagamento() {
    return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1")
        .arg(fpNome);
}

bool TFxBancoSicredi::CodigoGeracaoAceito(const QString& codigo) const {
    // Besides the generation byte, a bank-issued title may carry year and byte together
    // ("yy" and the byte).
    if (codigo.size() == 3 && codigo[0].isDigit() && codigo[1].isDigit() &&
        codigo[0].unicode() <= '9' && codigo[1].unicode() <= '9') {
        // For "242" only the final "2" is judged by the base class. The upper bound on the first
        // two characters is needed because isDigit also accepts digits of other scripts.
        return TFxBancoClass::CodigoGeracaoAceito(codigo.right(1));
    }
    return TFxBancoClass::CodigoGeracaoAceito(codigo);
}

// A single letter anywhere in the field turns the whole posto into "00". An empty field comes back
// empty, and the callers pad it to two digits through Num.
QString TFxBancoSicredi::ObterPosto() const {
    const QString& posto = Cedente().AgenciaDigito;
    for (QChar c : posto) {
        if (c.isLetter()) {
            return QStringLiteral("00");
        }
    }
    return posto;
}

QString TFxBancoSicredi::PrefixoNossoNumero(const TFxTitulo& titulo) const {
    // A three-character code already holds the year, so adding one would make the prefix too long.
    // Otherwise a title issued in 2024 with byte "2" gets "242". The year follows DataDocumento,
    // so changing that date changes the printed number, its check digit and the matching key.
    if (Cedente().ResponEmissao == tbBancoEmite && titulo.CodigoGeracao().size() == 3) {
        return titulo.CodigoGeracao();
    }
    return FormatarDataCnab(titulo.DataDocumento, QStringLiteral("yy")) + titulo.CodigoGeracao();
}

QString TFxBancoSicredi::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    fpModulo.CalculoPadrao();
    // The digit covers agency, posto, beneficiary, prefix and sequence in this order. Agency 0165,
    // posto 02, beneficiary 623, prefix 242 and sequence 00003 give "0165020062324200003". The
    // order and the zero padding both affect the result.
    fpModulo.Docto = c.Agencia() + Num(SomenteNumeros(ObterPosto()), 2, "posto") +
                     Num(c.CodigoCedente, 5, "código do beneficiário") +
                     PrefixoNossoNumero(titulo) + titulo.NossoNumero().right(5);
    fpModulo.Calcular();
    // A result of 10 or 11 does not fit in one position and becomes "0". MontarCodigoBarras
    // applies the same rule to the digit of its free field.
    return fpModulo.DigitoFinal > 9 ? QStringLiteral("0") : QString::number(fpModulo.DigitoFinal);
}

// Gives the printed form, such as "24/200003-7" for year 24, byte 2, sequence 00003 and check
// digit 7. Callers strip the separators to get the nine digits "242000037", so the parts must keep
// their widths.
QString TFxBancoSicredi::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const bool bancoEmite = Cedente().ResponEmissao == tbBancoEmite;
    const QString nn = titulo.NossoNumero().trimmed();
    // A bank-issued title with a blank or all-zero sequence has no number yet, so no prefix or
    // check digit is made up for it. Callers must cope with the empty result.
    if (bancoEmite && (nn.isEmpty() || nn == QLatin1String("00000"))) {
        return {};
    }
    const QString sequencia = titulo.NossoNumero().right(5);
    // The code "242" is split into "24/" and "2", which gives the same shape as the branch below
    // without using the issue date.
    if (bancoEmite && titulo.CodigoGeracao().size() == 3) {
        return titulo.CodigoGeracao().left(2) + QChar('/') + titulo.CodigoGeracao().mid(2, 1) +
               sequencia + QChar('-') + CalcularDigitoVerificador(titulo);
    }
    return FormatarDataCnab(titulo.DataDocumento, QStringLiteral("yy")) + QChar('/') +
           titulo.CodigoGeracao() + sequencia + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoSicredi::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Posto and beneficiary are padded to fixed widths, as in "0165.02.00623".
    return c.Agencia() + QChar('.') + Num(SomenteNumeros(c.AgenciaDigito), 2, "posto") +
           QChar('.') + Num(c.CodigoCedente, 5, "código do beneficiário");
}

QString TFxBancoSicredi::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString modalidade = c.Modalidade.trimmed();
    // Starts the free field: 1 + 1 + 9 + 4 + 2 + 5 + 2 digits make 24, and the check digit below
    // completes 25. MontarCampoNossoNumero runs `fpModulo` itself, so this text must be finished
    // before the calculator is loaded with it.
    QString livre = (modalidade.isEmpty() ? QStringLiteral("1") : modalidade.left(1)) + QChar('1') +
                    Num(SomenteNumeros(MontarCampoNossoNumero(titulo)), 9, "nosso número") +
                    Num(SomenteNumeros(c.Agencia()), 4, "agência") +
                    Num(SomenteNumeros(ObterPosto()), 2, "posto") +
                    Num(SomenteNumeros(c.CodigoCedente), 5, "código do beneficiário") +
                    QStringLiteral("10");
    fpModulo.CalculoPadrao();
    fpModulo.Docto = livre;
    fpModulo.Calcular();
    livre += QString::number(fpModulo.DigitoFinal > 9 ? 0 : fpModulo.DigitoFinal);
    // Bank 748 and currency digit 9, then 4 digits of due date factor, 10 of amount and 25 of free
    // field add up to 43.
    const QString texto = QStringLiteral("7489") + MontarFatorVencimento(titulo.Vencimento()) +
                          Valor(titulo.ValorDocumento(), 10, "valor do documento") + livre;
    // A part wider than its field would shift all that follows, so the length is checked before
    // the last digit is worked out. The message adds one to count that digit.
    if (texto.size() != 43) {
        throw EFxBoleto(
            QStringLiteral("Código de barras do Sicredi com %1 posições").arg(texto.size() + 1));
    }
    // The general check digit is calculated over the other 43 digits and goes in as the fifth,
    // between the currency digit and the due date factor.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// In CNAB 400 the three percentage kinds become "B" and all others "A", including a title without
// a discount. CNAB 240 has its own codes and is left to the base class.
QString TFxBancoSicredi::TipoDescontoToString(TFxTipoDesconto valor) {
    if (FxBoleto().LayoutRemessa == c240) {
        return TFxBancoClass::TipoDescontoToString(valor);
    }
    switch (valor) {
        case tdPercentualAteDataInformada:
        case tdPercentualSobreValorNominalDiaCorrido:
        case tdPercentualSobreValorNominalDiaUtil:
            return QStringLiteral("B");
        default:
            return QStringLiteral("A");
    }
}

QString TFxBancoSicredi::DefineDataDesconto(const TFxTitulo& titulo, const QString& formato) {
    // The date is written only when there is an amount, a date and a kind that runs up to a given
    // date. In other cases zeros of the same width fill the field. GerarRegistroTransacao400 does
    // not pass through here and writes its date with DataDesde2000.
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0 &&
        (titulo.TipoDesconto == tdValorFixoAteDataInformada ||
         titulo.TipoDesconto == tdPercentualAteDataInformada)) {
        return FormatarDataCnab(titulo.DataDesconto, formato);
    }
    return Zeros(formato.size());
}

QString TFxBancoSicredi::DefineNossoNumeroRetorno(const QString& linha) {
    const int tamanho = FxBoleto().LerNossoNumeroCompleto ? 9 : 8;
    // Positions count from 1 and mid counts from 0, hence the subtraction. Eight characters are
    // year, byte and sequence; the ninth is the check digit, which ChaveNossoNumero drops again.
    return linha.mid(DefinePosicaoNossoNumeroRetorno() - 1, tamanho);
}

int TFxBancoSicredi::DefinePosicaoNossoNumeroRetorno() {
    return 48;
}

QString TFxBancoSicredi::DefinirCodigoMora400(const TFxTitulo& titulo) const {
    QString m = titulo.CodigoMora();
    if (!m.isEmpty() && QStringLiteral("12").contains(m)) {
        // Numeric codes become letters through their character values: "1" gives 65, which is "A",
        // and "2" gives 66, which is "B".
        m = QChar(64 + m.toInt());
    }
    // The empty test is needed because contains is true for an empty string. A letter from an
    // earlier pass is returned unchanged, so writing the result back into the title is repeatable.
    if (!m.isEmpty() && QStringLiteral("ABC").contains(m)) {
        return m;
    }
    // Reached when the title's own code is empty or has no letter here, such as "3" or "0"; the
    // interest kind then decides. Exempt titles also get "A", and CalcularJurosDia gives them
    // zero.
    switch (titulo.CodigoMoraJuros) {
        case cjTaxaMensal:
            return QStringLiteral("C");
        case cjTaxaDiaria:
            return QStringLiteral("B");
        default:
            return QStringLiteral("A");
    }
}

double TFxBancoSicredi::CalcularJurosDia(const TFxTitulo& titulo) const {
    switch (titulo.CodigoMoraJuros) {
        case cjTaxaMensal:
        case cjValorMensal:
            // A month counts as 30 days whatever the calendar says: 30.00 a month gives 1.00 a
            // day. A monthly rate is divided in the same way and stays a percentage.
            return titulo.ValorMoraJuros / 30.0;
        case cjIsento:
            return 0;
        default:
            return titulo.ValorMoraJuros;
    }
}

// PercentualMulta holds an amount when MultaValorFixo is set and a percentage otherwise. A fine of
// 2 percent on 150.00 gives 3.00.
double TFxBancoSicredi::CalcularValorMulta(const TFxTitulo& titulo) const {
    if (titulo.MultaValorFixo) {
        return titulo.PercentualMulta;
    }
    return titulo.PercentualMulta / 100.0 * titulo.ValorDocumento().ToDouble();
}

double TFxBancoSicredi::CalcularPercentualMulta(const TFxTitulo& titulo) const {
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().ToDouble();
        // The reverse conversion: a fixed fine of 3.00 on 150.00 gives 2 percent. A document
        // without a value gives 0 instead of dividing by zero.
        return valor > 0 ? titulo.PercentualMulta / valor * 100.0 : 0;
    }
    return titulo.PercentualMulta;
}

QString TFxBancoSicredi::DefineTipoMulta(const TFxTitulo& titulo) const {
    // "A" needs a fixed fine above zero; a title without a fine is marked "B", like a percentage.
    return titulo.PercentualMulta > 0 && titulo.MultaValorFixo ? QStringLiteral("A")
                                                               : QStringLiteral("B");
}

QString TFxBancoSicredi::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    const QDir pasta(boleto.DirArqRemessa);
    // A name set by the caller is used as it stands, without looking for an existing file.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return pasta.filePath(boleto.NomeArqRemessa);
    }
    const QDate hoje = boleto.Agora().date();
    // One character per month: digits up to September, then O, N and D. Beneficiary 623 on 5
    // November gives the base "00623N05".
    static const char kMeses[] = "123456789OND";
    const QString base = Num(Cedente().CodigoCedente, 5, "código do beneficiário").left(5) +
                         QChar(kMeses[hoje.month() - 1]) +
                         QString::number(hoje.day()).rightJustified(2, QChar('0'));
    QString candidato = pasta.filePath(base + QStringLiteral(".crm"));
    // Only a look at the folder decides which name is free; nothing is reserved, so the file must
    // be written before the next name is requested.
    for (int i = 1; QFileInfo::exists(candidato); ++i) {
        if (i > 999) {
            throw EFxBoleto(
                QStringLiteral("Não há mais nomes livres para arquivos de remessa do dia em %1")
                    .arg(boleto.DirArqRemessa));
        }
        // The extension stays at three characters: rm1 to rm9, m10 to m99, then 100 to 999. With
        // ".crm" this allows 1000 files per beneficiary and day in one folder.
        const QString sufixo = i <= 9    ? QStringLiteral(".rm%1").arg(i)
                               : i <= 99 ? QStringLiteral(".m%1").arg(i)
                                         : QStringLiteral(".%1").arg(i);
        candidato = pasta.filePath(base + sufixo);
    }
    return candidato;
}

void TFxBancoSicredi::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(FxBoleto().Agora());
    // The number is fixed at 000001 while later records count the list, so the header must enter
    // an empty list. The remittance number fills columns 111 to 117, where LerRetorno400 reads the
    // file number of a return.
    QString r = QStringLiteral("01REMESSA01") + CampoTexto(QStringLiteral("COBRANCA"), 15) +
                Num(c.CodigoCedente, 5, "código do beneficiário") +
                Num(Documento(c.CNPJCPF()), 14, "CNPJ/CPF do beneficiário") + Brancos(31) +
                QStringLiteral("748") + CampoTexto(QStringLiteral("SICREDI"), 15) +
                FormatarDataCnab(hoje, QStringLiteral("yyyymmdd")) + Brancos(8) +
                Num(numeroRemessa, 7, "número da remessa") + Brancos(273) + QStringLiteral("2.00") +
                QStringLiteral("000001");
    ConferirTamanhoRegistro(r, 400, QStringLiteral("header CNAB 400"));
    remessa.append(r);
}

void TFxBancoSicredi::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TDateTime hoje = platform::base::DateTimeToTDateTime(FxBoleto().Agora());

    // The nine digits without separators, shared by the detail and its optional records. They are
    // empty for a bank-issued title that has no number yet.
    const QString nn = SomenteNumeros(MontarCampoNossoNumero(titulo));
    const QString sn =
        Texto(titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, 10);
    const QString movimento = MovimentoRemessa400(titulo.OcorrenciaOriginal.Tipo);
    bool modalidadeOk = false;
    int modalidade = c.Modalidade.trimmed().toInt(&modalidadeOk);
    // A blank or non-numeric Modalidade counts as 1. That value selects the "AA" form of the
    // detail; any other number selects the "C " form, which leaves several fields blank and places
    // the city differently.
    if (!modalidadeOk) {
        modalidade = 1;
    }
    const bool a = modalidade == 1;
    // "B" requires that the beneficiary both issues and sends the title; otherwise the bank prints
    // it, "A".
    const QString emissao = c.ResponEmissao != tbCliEmite || titulo.CarteiraEnvio != tceCedente
                                ? QStringLiteral("A")
                                : QStringLiteral("B");
    const QString protesto =
        ParDias(titulo.DataProtesto(), titulo.Vencimento(), "dias de protesto");
    const QString negativacao =
        ParDias(titulo.DataNegativacao, titulo.Vencimento(), "dias de negativação");
    const QString docSacado = Documento(sacado.CNPJCPF);
    const QString especie = EspecieLetra400(titulo.EspecieDoc);
    // The bank's letters are written back into the title.
    titulo.EspecieDoc = especie;
    // Must come before the record is built, because the interest letter is read back from the
    // title below.
    titulo.SetCodigoMora(DefinirCodigoMora400(titulo));
    const bool carne = titulo.TipoImpressao == tipCarne;

    LinhaCnab r(400);
    r += QChar('1');
    r += a ? QStringLiteral("AA") : QStringLiteral("C ");
    r += carne ? QChar('B') : QChar('A');
    r += QChar(' ');
    r += c.PIX.Chave.isEmpty() ? QChar(' ') : QChar('H');
    r += Brancos(10);
    r += QChar('A');
    r += TipoDescontoToString(titulo.TipoDesconto);
    r += titulo.CodigoMora().trimmed();
    r += DefineTipoMulta(titulo);
    r += DataTexto(titulo.DataMoraJuros, QStringLiteral("yyyymmdd"));
    r += DataTexto(titulo.DataMulta, QStringLiteral("yyyymmdd"));
    r += Brancos(11);
    // Columns 48 to 56, the same place where a return holds the number.
    r += Num(nn, 9, "nosso número");
    r += a ? Brancos(6) : QStringLiteral(" B    ");
    r += a ? FormatarDataCnab(hoje, QStringLiteral("yyyymmdd")) : Brancos(8);
    // Only movement "31" says which other data is being changed; the column is blank for the rest.
    r += a && movimento == QLatin1String("31")
             ? CompOcorrenciaOutrosDadosToCodigo(titulo.OcorrenciaOriginal.ComplementoOutrosDados)
             : QStringLiteral(" ");
    r += titulo.CarteiraEnvio == tceBanco ? QChar('S') : QChar('N');
    r += QChar(' ');
    r += a ? emissao : QStringLiteral(" ");
    r += carne && titulo.Parcela >= 1 ? Num(titulo.Parcela, 2, "parcela") : Brancos(2);
    r += carne && titulo.TotalParcelas > 0 ? Num(titulo.TotalParcelas, 2, "total de parcelas")
                                           : Brancos(2);
    r += Brancos(4);
    r += Valor(titulo.ValorDescontoAntDia, 10, "desconto por dia de antecipação");
    // Both forms of the fine are sent whichever one the title holds: 2 percent on 150.00 goes out
    // as the rate 2 and the amount 3.00.
    r += Escalado(CalcularPercentualMulta(titulo), 4, "percentual de multa");
    r += Escalado(CalcularValorMulta(titulo), 12, "valor da multa");
    r += movimento;
    r += sn;
    r += FormatarDataCnab(titulo.Vencimento(), QStringLiteral("ddmmyy"));
    r += Valor(titulo.ValorDocumento(), 13, "valor do documento");
    r += Brancos(9);
    r += especie;
    r += a ? (titulo.Aceite == atSim ? QStringLiteral("S") : QStringLiteral("N"))
           : QStringLiteral(" ");
    r += DataTexto(titulo.DataDocumento, QStringLiteral("ddmmyy"));
    r += a ? protesto : Brancos(4);
    r += Escalado(CalcularJurosDia(titulo), 13, "juros por dia");
    r += DataDesde2000(titulo.DataDesconto, QStringLiteral("ddmmyy"));
    r += Valor(titulo.ValorDesconto, 13, "valor do desconto");
    r += a ? negativacao : Brancos(4);
    // Both forms fill 22 columns, so what follows starts at column 219 either way.
    r += a ? Zeros(9) + Valor(titulo.ValorAbatimento, 13, "valor do abatimento") : Zeros(22);
    // A CPF has 11 digits and a CNPJ 14, so the length tells them apart.
    r += docSacado.size() < 12 ? QChar('1') : QChar('2');
    r += a ? QChar('0') : QChar(' ');
    r += Num(docSacado, 14, "CNPJ/CPF do pagador");
    r += Texto(sacado.NomeSacado, 40);
    QString endereco = sacado.Logradouro + QChar(',') + sacado.Numero + QChar(',') + sacado.Bairro;
    // The "AA" form has no columns for city and state and adds them to the address text; the other
    // form writes them separately below.
    if (a) {
        endereco += QChar(',') + sacado.Cidade + QChar(',') + sacado.UF;
    }
    r += Texto(endereco, 40);
    r += Zeros(5) + Zeros(6) + QChar(' ');
    r += CampoTexto(SomenteNumeros(sacado.CEP), 8);
    // Either branch must fill exactly 60 columns, 335 to 394, leaving the last six for the
    // sequence number.
    if (a) {
        const QString docAvalista = Documento(avalista.CNPJCPF);
        r += Zeros(5);
        r += docAvalista.isEmpty() ? Brancos(14)
                                   : Num(docAvalista, 14, "CNPJ/CPF do sacador avalista");
        r += Texto(avalista.NomeAvalista, 41);
    } else {
        r += Texto(sacado.Cidade, 25) + Texto(sacado.UF, 2) + Zeros(5) + Brancos(28);
    }
    // Finishes each of the title's records. The body must be 394 columns long; the number is the
    // list size plus one, so the first record after the header is 000002. The length is checked
    // before the line is appended, and appending at once is what keeps the next number right.
    auto concluir = [&remessa](QString registro, const char* nome) {
        registro += Num(remessa.size() + 1, 6, "sequencial do registro");
        ConferirTamanhoRegistro(registro, 400, nome);
        remessa.append(std::move(registro));
    };
    concluir(std::move(r).Texto(), "detalhe CNAB 400");

    // A write-off carries no messages. Only the first four lines are sent, and value gives an
    // empty text for a missing one, so a short list still fills the record.
    if (!titulo.Mensagem.isEmpty() && titulo.OcorrenciaOriginal.Tipo != toRemessaBaixar) {
        LinhaCnab m(400);
        m += QChar('2') + Brancos(11) + Num(nn, 9, "nosso número");
        for (int i = 0; i < 4; ++i) {
            m += Texto(titulo.Mensagem.value(i), 80);
        }
        m += sn + Brancos(43);
        concluir(std::move(m).Texto(), "de mensagens (tipo 2)");
    }

    if (!titulo.Informativo.isEmpty()) {
        const int registros = titulo.Informativo.size() > 4 ? 2 : 1;
        for (int k = 0; k < registros; ++k) {
            LinhaCnab e(400);
            e += QStringLiteral("5E") + Num(c.CodigoCedente, 5, "código do beneficiário");
            // Both choices are ten columns wide, so the text lines start at the same column in
            // either form.
            e += a ? sn : Num(nn, 10, "nosso número");
            e += QChar(' ');
            e += k == 0 ? (a ? QChar('A') : QChar('C')) : QChar('A');
            for (int i = 0; i < 4; ++i) {
                const int n = k * 4 + i;
                e += Num(n + 1, 2, "linha informativa") + Texto(titulo.Informativo.value(n), 80);
            }
            e += Brancos(47);
            concluir(std::move(e).Texto(), "informativo (tipo 5E)");
        }
    }

    auto preenchido = [](const QString& v) { return !v.trimmed().isEmpty(); };
    // The guarantor record is written only when name, document, street, CEP, state and city are
    // all filled in. House number, district and complement may be empty.
    if (preenchido(avalista.NomeAvalista) && preenchido(avalista.CNPJCPF) &&
        preenchido(avalista.Logradouro) && preenchido(avalista.CEP) && preenchido(avalista.UF) &&
        preenchido(avalista.Cidade)) {
        QString g = QChar('6') + TextoDireita(nn, 15) + sn + Zeros(5) +
                    Num(Documento(avalista.CNPJCPF), 14, "CNPJ/CPF do sacador avalista") +
                    Texto(avalista.NomeAvalista, 41) +
                    Texto(avalista.Logradouro + QChar(',') + avalista.Numero + QChar(',') +
                              avalista.Bairro + QChar(',') + avalista.Complemento,
                          45) +
                    Texto(avalista.Cidade, 20) +
                    // A CEP stored with its mask would lose its last digit: digits only.
                    Num(SomenteNumeros(avalista.CEP), 8, "CEP do sacador avalista") +
                    Texto(avalista.UF, 2) + Brancos(233);
        concluir(std::move(g), "de sacador avalista (tipo 6)");
    }

    // A second discount needs both an amount and a date; with only one of them no record is
    // written.
    if (titulo.ValorDesconto2 > Currency() && titulo.DataDesconto2 > 0) {
        QString d = QChar('7') + TextoDireita(nn, 15) + sn +
                    Num(docSacado, 14, "CNPJ/CPF do pagador") +
                    Num(Documento(avalista.CNPJCPF), 14, "CNPJ/CPF do sacador avalista") +
                    DataDesde2000(titulo.DataDesconto2, QStringLiteral("ddmmyy")) +
                    Valor(titulo.ValorDesconto2, 13, "valor do segundo desconto") + Zeros(6) +
                    Zeros(13) + Brancos(302);
        concluir(std::move(d), "de segundo desconto (tipo 7)");
    }

    // The same test puts "H" in column 6 of the detail, so the mark and this record appear
    // together.
    if (!c.PIX.Chave.isEmpty()) {
        QString p = QChar('8') + CampoTexto(nn, 15) + QChar(' ') + QChar('H') + Brancos(12) + sn +
                    // This record carries the txid in capitals, as the bank's layout writes it.
                    TextoDireita(MaiusculasAscii(titulo.QrCode.txId), 35) + Brancos(319);
        concluir(std::move(p), "PIX (tipo 8)");
    }
}

// Call it last: its number counts the lines already in the list, and a record added later would
// repeat that number.
void TFxBancoSicredi::GerarRegistroTrailler400(QStringList& remessa) {
    QString r = QStringLiteral("91748") +
                Num(Cedente().CodigoCedente, 5, "código do beneficiário") + Brancos(384) +
                Num(remessa.size() + 1, 6, "sequencial do registro");
    ConferirTamanhoRegistro(r, 400, QStringLiteral("trailer CNAB 400"));
    remessa.append(r);
}

void TFxBancoSicredi::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    fpTamanhoMaximoNossoNum = 20;
    TamanhoNossoNumero restaura(*this, 5);

    const LinhaRetorno header = Linha(retorno, 0);
    // The default of -1 matches no bank, so an unreadable code is refused like a foreign file. The
    // test comes before the beneficiary and the list are changed.
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoCedente = header.Aparado(27, 5);
    QString documento = header.Aparado(32, 14);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(111, 7, 0));
    // The date is stored as year, month, day from column 95, so the day is read at 101, the month
    // at 99 and the four-digit year at 95.
    boleto.DataArquivo = header.Data(101, 99, 95, 4);

    // The beneficiary code and the CNPJ/CPF are compared by BeneficiarioRetorno.

    c.Nome.clear();
    c.SetAgencia(QString());
    c.AgenciaDigito.clear();
    c.SetConta(QString());
    c.ContaDigito.clear();
    c.SetTipoInscricao(pJuridica);
    // Ten leading zeros mean that no usable document came, and the current one is kept. A value
    // that is not a valid CNPJ is taken as a CPF, right-aligned in 14 columns, so its three
    // leading columns are dropped.
    if (documento.left(10) != QLatin1String("0000000000")) {
        if (!platform::fxutil::CNPJValido(documento)) {
            documento = documento.mid(3, 11);
            c.SetTipoInscricao(pFisica);
        }
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
    }
    c.CodigoCedente = codigoCedente;

    boleto.ListadeBoletos.Clear();
    // Nine digits hold the longest number read below: two of year, the byte, five of sequence and
    // the check digit.
    fpTamanhoMaximoNossoNum = 9;
    TFxTitulo* ultimo = nullptr;
    // The first and last lines are header and trailer, so a file of two lines or fewer yields no
    // titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipoRegistro = linha.Copiar(1, 1);
        if (tipoRegistro == QLatin1String("8")) {
            // A PIX record has no title of its own and completes the latest type 1 record. One
            // that comes before any title is skipped.
            if (ultimo != nullptr) {
                ultimo->QrCode.emv = linha.Aparado(135, 256);
                ultimo->QrCode.txId = linha.Aparado(21, 35);
                ultimo->QrCode.url = linha.Aparado(57, 77);
            }
            continue;
        }
        if (tipoRegistro != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        ultimo = t;
        const int codOcorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codOcorrencia);
        // A settlement is read strictly: a damaged amount never settles a receivable.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));

        const QString carac = linha.Copiar(2, 1);
        if (carac == QLatin1String("A")) {
            t->CaracTitulo = tcSimples;
        } else if (carac == QLatin1String("B")) {
            t->CaracTitulo = tcCaucionada;
        } else if (carac == QLatin1String("C")) {
            t->CaracTitulo = tcDescontada;
        } else if (carac == QLatin1String("D")) {
            t->CaracTitulo = tcVinculada;
        }
        t->SetCarteira(linha.Copiar(14, 1));
        int motivos = 1;
        if (t->Carteira() != QLatin1String("1") && t->Carteira() != QLatin1String("A")) {
            // Outside carteira "1" or "A" all nine columns are taken whatever the reading setting,
            // and the due date, document kind and expenses are not read.
            t->SetNossoNumero(linha.Copiar(48, 9));
        } else {
            // These titles may carry up to five two-character reasons, in columns 319 to 328,
            // right before the credit date at 329.
            motivos = 5;
            t->SetNossoNumero(DefineNossoNumeroRetorno(linha.Texto()));
            const TDateTime vencimento = linha.Data(147, 2);
            // An unreadable or zero date leaves the due date of the new title untouched.
            if (vencimento > 0) {
                t->SetVencimento(vencimento);
            }
            // The reverse of EspecieLetra400, with a blank also read as "OS". An unknown letter
            // leaves the kind as it was.
            static const char* const kEspecies[][2] = {
                {" ", "OS"}, {"K", "OS"}, {"A", "DMI"}, {"B", "DR"}, {"C", "NP"}, {"D", "NR"},
                {"E", "NS"}, {"G", "RC"}, {"H", "LC"},  {"I", "ND"}, {"J", "DSI"}};
            const QString especie = linha.Copiar(175, 1);
            for (const auto& par : kEspecies) {
                if (especie == QLatin1String(par[0])) {
                    t->EspecieDoc = QLatin1String(par[1]);
                    break;
                }
            }
            t->ValorDespesaCobranca = linha.Valor(176, 13);
            t->ValorOutrasDespesas = linha.Valor(189, 13);
        }
        t->SeuNumero = linha.Copiar(117, 10);
        t->NumeroDocumento = t->SeuNumero;
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The eight digits are tested as a number first, so a date filled with zeros leaves
        // DataCredito unset.
        if (linha.Inteiro(329, 8, 0) > 0) {
            t->DataCredito = linha.Data(335, 333, 329, 4);
        }
        t->DataOcorrencia = linha.Data(111, 2);

        // Occurrence 19 gives its answer as one letter in column 295 instead of the reason list.
        // Every value but "A" is described as discarded.
        if (codOcorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            for (int k = 0; k < motivos; ++k) {
                const QString codigo = linha.Copiar(319 + 2 * k, 2);
                // The first reason is kept even when it is "00"; later ones count only when
                // filled. With five slots, "0004000000" gives the two reasons "00" and "04".
                if (k > 0 && (codigo == QLatin1String("00") || codigo.trimmed().isEmpty())) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(codigo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
            }
        }
    }
}

// Brings both sides to one form. A stored sequence 00003 becomes "242000037" and then "24200003";
// a complete return of nine digits loses its last one, and eight digits stay as they are. The bare
// sequence would not do, as it can recur in another year or under another byte.
QString TFxBancoSicredi::ChaveNossoNumero(const TFxTitulo& titulo) {
    QString digitos = SomenteNumeros(titulo.NossoNumero());
    if (digitos.size() <= 5) {
        // As remitted: the printed number without its check digit.
        digitos = SomenteNumeros(MontarCampoNossoNumero(titulo));
        // Dropping the check digit also makes the key independent of agency, posto and beneficiary
        // code, some of which LerRetorno400 clears. On an empty number chop does nothing.
        digitos.chop(1);
    } else if (FxBoleto().LerNossoNumeroCompleto && digitos.size() >= 9) {
        digitos.chop(1);
    }
    // Applied to both sides, so a year such as 05 matches even if one source lost the leading
    // zero.
    return SemZerosAEsquerda(digitos);
}

}  // namespace banking
