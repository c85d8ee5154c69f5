// BTG Pactual layout: identity, nosso número and its digit, barcode free field, printed
// fields, the CNAB 240 remittance and the return positions of the generic reader.
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/febraban240.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Shared by the four CNAB 400 overrides below, so writing and reading that format are refused with
// the same text.
const QString kCnab400 = QStringLiteral("Não permitido para o layout CNAB400 deste banco.");

// A kind without a case of its own is sent as "01", and `GerarRegistroTransacao240` works out
// write-off days for "01" alone. A new kind of instruction therefore needs its case here.
QString Movimento(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaSustarProtesto:
            return QStringLiteral("11");
        default:
            return QStringLiteral("01");
    }
}

// The code is the place in the list counted from 1: "DM" is second and gives "02", "BDA" is last
// and gives "33". Inserting or reordering entries would change the codes of those behind them.
// Case and outer spaces do not matter, and a kind outside the list gives "99".
QString Especie(const QString& especieDoc) {
    static const char* const kEspecies[] = {
        "CH", "DM",  "DMI", "DS",  "DSI", "DR",  "LC",  "NCC", "NCE", "NCI", "NCR",
        "NP", "NPR", "TM",  "TS",  "NS",  "RC",  "FAT", "ND",  "AP",  "ME",  "PC",
        "NF", "DD",  "CPR", "WAA", "DAE", "DAM", "DAU", "EC",  "CCC", "DPD", "BDA"};
    const QString especie = especieDoc.trimmed().toUpper();
    for (int i = 0; i < static_cast<int>(std::size(kEspecies)); ++i) {
        if (especie == QLatin1String(kEspecies[i])) {
            return QString::number(i + 1).rightJustified(2, QChar('0'));
        }
    }
    return QStringLiteral("99");
}

QString TipoPessoa(TFxPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

// Dates count in days, so the difference is the number of days and a part of a day is cut off. A
// missing end date (0), or one on or before the start, gives 0, which the callers take as "no
// term".
int DiasApos(TDateTime inicio, TDateTime fim) {
    return fim > 0 && fim > inicio ? static_cast<int>(fim - inicio) : 0;
}

}  // namespace

TFxBancoBTGPactual::TFxBancoBTGPactual(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("BTG Pactual");
    fpNumero = 208;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoNumeroDocumento = 20;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = QStringLiteral("01600");
    // The weights of the modulus 11 stop at 7 in this layout; changing this changes the check
    // digit of every nosso número.
    fpModuloMultiplicadorFinal = 7;
    // The two versions are written to different records: 103 to the file header and 60 to the
    // batch header.
    fpLayoutVersaoArquivo = 103;
    fpLayoutVersaoLote = 60;
}

void RegistrarLayoutBTGPactual() {
    // Registers a function, not an object: each call builds a layout for the `TFxBanco` passed in
    // and hands its ownership to the caller.
    RegistrarLayout(cobBTGPactual,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBTGPactual>(dono); });
}

// Outer spaces are dropped and the text must be a whole number from 0 up, so " 09 " gives 9, while
// an empty text, "1A" or "-1" throws. The callers choose the width: two digits for the check digit
// base and the barcode, three for the printed field.
int TFxBancoBTGPactual::CarteiraNumerica(const TFxTitulo& titulo, const char* campo) const {
    bool ok = false;
    const int carteira = titulo.Carteira().trimmed().toInt(&ok);
    if (!ok || carteira < 0) {
        throw EFxBoleto(QStringLiteral("O campo %1 pede a carteira em número e recebeu: %2")
                            .arg(QString::fromUtf8(campo), titulo.Carteira()));
    }
    return carteira;
}

// Gives 13 digits, two of wallet and eleven of number: wallet 1 with number 123 becomes
// 0100000000123. The wallet is part of the base, so the same number has different digits in
// different wallets.
QString TFxBancoBTGPactual::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(CarteiraNumerica(titulo, "carteira do nosso número"), 2, "carteira") +
           CampoNumerico(titulo.NossoNumero(), 11, "nosso número");
}

// Reads the result left in `fpModulo`, so the modulus must have been calculated first. Remainder 1
// would lead to 11 - 1 = 10, which does not fit one character, and "P" takes its place.
QString TFxBancoBTGPactual::ObterDigitoCalculado() {
    return fpModulo.ModuloFinal == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal);
}

// The number is printed as the title holds it, without padding, and the wallet takes three digits
// here against two in the digit base.
QString TFxBancoBTGPactual::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(CarteiraNumerica(titulo, "carteira do nosso número"), 3, "carteira") +
           QChar('/') + titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBTGPactual::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia().right(4) + QChar('/') + c.CodigoCedente;
}

// The widths add up to the 25 digits of a free field: 4 + 2 + 11 + 7 + 1. The account loses its
// punctuation and then keeps its last seven digits, so 12345-678 goes in as 2345678.
QString TFxBancoBTGPactual::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia(), 4, "agência do código de barras") +
           CampoNumerico(CarteiraNumerica(titulo, "carteira do código de barras"), 2,
                         "carteira do código de barras") +
           CampoNumerico(titulo.NossoNumero(), 11, "nosso número do código de barras") +
           CampoNumerico(SomenteNumeros(c.Conta()).right(7), 7, "conta do código de barras") +
           QChar('0');
}

// The empty bodies of this and the next method mean that the layout does not demand the check
// digits of agency and account; the header code below copes with empty ones.
void TFxBancoBTGPactual::EhObrigatorioAgenciaDV() {}

void TFxBancoBTGPactual::EhObrigatorioContaDV() {}

// Positions for the generic reader count from 1. The wallet at 58 stands directly before the
// document number at 59.
int TFxBancoBTGPactual::DefinePosicaoNossoNumeroRetorno() {
    return 38;
}

int TFxBancoBTGPactual::PosicaoCarteiraRetorno() {
    return 58;
}

// The document number of segment T fills 59-73; the due date follows at 74.
QString TFxBancoBTGPactual::DefineNumeroDocumentoRetorno(const QString& linha) {
    // `mid` counts from 0, so index 58 is position 59.
    return linha.mid(58, 15);
}

// The occurrence date of segment U at 158-165 when filled, else the one at 138-145.
QString TFxBancoBTGPactual::DataOcorrenciaRetorno240(const QString& linha) {
    // Only the day decides whether the first date counts as filled: blanks or "00" send the reader
    // to the other one. The eight digits are then cut into day, month and year, so 14042025
    // becomes 14/04/2025.
    const QString dia = linha.mid(157, 2).trimmed();
    const int pos = dia.isEmpty() || dia == QLatin1String("00") ? 137 : 157;
    return linha.mid(pos, 2) + QChar('/') + linha.mid(pos + 2, 2) + QChar('/') +
           linha.mid(pos + 4, 4);
}

void TFxBancoBTGPactual::GerarRegistroHeader400(int, QStringList&) {
    throw EFxBoleto(kCnab400);
}

void TFxBancoBTGPactual::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    throw EFxBoleto(kCnab400);
}

void TFxBancoBTGPactual::GerarRegistroTrailler400(QStringList&) {
    throw EFxBoleto(kCnab400);
}

void TFxBancoBTGPactual::LerRetorno400(const QStringList&) {
    throw EFxBoleto(kCnab400);
}

QString TFxBancoBTGPactual::GerarRegistroHeader240(int numeroRemessa) {
    // Record numbers and totals of the batch build up in the counters while titles are written, so
    // they must start from zero before the first title.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    febraban240::Empresa e;
    e.banco = fpNumero;
    // Here anyone who is not an individual counts as a company, unlike `TipoPessoa`, which gives
    // "9" for other kinds.
    e.tipoInscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    e.documento = c.CNPJCPF();
    e.convenio = c.Convenio;
    e.agencia = SomenteNumeros(c.Agencia());
    // The digit fields hold one character; `left(1)` shortens a longer text and leaves an empty
    // one empty.
    e.agenciaDigito = c.AgenciaDigito.left(1);
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito.left(1);
    e.digitoAgenciaConta = c.DigitoVerificadorAgenciaConta.left(1);
    e.nome = c.Nome;
    // The clock is read once, so that the file header and the batch header carry the same moment.
    const QDateTime agora = FxBoleto().Agora();
    using enum TipoCampoCnab;
    // The file header goes out without the joint digit of agency and account, while the batch
    // header keeps it. The copy lets one be cleared without touching the other.
    febraban240::Empresa arquivo = e;
    arquivo.digitoAgenciaConta.clear();
    const QString header = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo")), arquivo,
        {QStringLiteral("BANCO BTG PACTUAL S.A."), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {{167, 5, Num, fpDensidadeGravacao, "densidade de gravação"}});
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora}, {{184, 8, Zeros}});
    // The two headers come back as one text with a line break between them and none at the end.
    return header + QStringLiteral("\r\n") + lote;
}

// Writes segments P and Q for each title, R when there is a fine or a message, and S from the
// third message on. A plain title thus takes two records, and one with three messages takes four.
// It relies on the counters reset by `GerarRegistroHeader240` and feeds those the trailer reads.
QString TFxBancoBTGPactual::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = Movimento(titulo.OcorrenciaOriginal.Tipo);

    febraban240::Empresa e;
    e.banco = fpNumero;
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito.left(1);

    febraban240::TituloP p;
    p.nossoNumero = titulo.NossoNumero();
    // This is the kind of collection taken from `CaracTitulo`, not the wallet number that goes
    // into the nosso número and the barcode.
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            p.carteira = QStringLiteral("2");
            break;
        case tcCaucionada:
            p.carteira = QStringLiteral("3");
            break;
        case tcDescontada:
            p.carteira = QStringLiteral("4");
            break;
        case tcVendor:
            p.carteira = QStringLiteral("5");
            break;
        default:
            p.carteira = QStringLiteral("1");
            break;
    }
    p.cadastramento = c.TipoCarteira == tctSimples ? QStringLiteral("2") : QStringLiteral("1");
    p.tipoDocumento = c.TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
    p.emissao = c.ResponEmissao == tbBancoEmite ? QStringLiteral("1") : QStringLiteral("2");
    p.distribuicao =
        c.IdentDistribuicao == tbBancoDistribui ? QStringLiteral("1") : QStringLiteral("2");
    p.numeroDocumento = titulo.NumeroDocumento;
    p.vencimento = titulo.Vencimento();
    p.valor = titulo.ValorDocumento();
    p.especie = Especie(titulo.EspecieDoc);
    p.aceite = titulo.Aceite == atSim;
    p.dataEmissao = titulo.DataDocumento;
    // An amount per day "1", a monthly rate "2", none "3"; a code the title names goes as it is.
    p.codigoJuros = CodigoMoraJurosRemessa(titulo).trimmed().left(1);
    // Without interest the date is 0 as well, so no stray date accompanies the code.
    p.dataJuros = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : 0;
    p.juros = titulo.ValorMoraJuros;
    // A discount with a date gives "1", or "2" for a percentage, and carries the date. One without
    // a date gives "3" whatever its type, and no amount gives "0" even if a date is set.
    const bool desconto = titulo.ValorDesconto > Currency();
    if (desconto && titulo.DataDesconto > 0) {
        p.codigoDesconto = titulo.TipoDesconto == tdPercentualAteDataInformada
                               ? QStringLiteral("2")
                               : QStringLiteral("1");
        p.dataDesconto = titulo.DataDesconto;
    } else {
        p.codigoDesconto = desconto ? QStringLiteral("3") : QStringLiteral("0");
    }
    p.valorDesconto = titulo.ValorDesconto;
    p.valorIOF = titulo.ValorIOF;
    p.valorAbatimento = titulo.ValorAbatimento;
    p.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    // A protest date five days after the due date gives code "1" and 5 days; a missing date, or
    // one not after the due date, gives "3" and 0.
    const int diasProtesto = DiasApos(titulo.Vencimento(), titulo.DataProtesto());
    p.codigoProtesto = diasProtesto > 0 ? QStringLiteral("1") : QStringLiteral("3");
    p.diasProtesto = diasProtesto;
    // The days to the later of the limit date and the write-off date go with code "1" (write
    // off), whichever of the two gives them.
    int diasBaixa = 0;
    // Only a new entry sends a number of days. A limit 30 days after the due date and a write-off
    // date 10 days after it give 30; an unset date is 0 and loses the comparison.
    if (movimento == QLatin1String("01")) {
        diasBaixa =
            DiasApos(titulo.Vencimento(), std::max(titulo.DataLimitePagto, titulo.DataBaixa));
    }
    // The second condition matters for the other movements, where the days stay 0: a write-off
    // date after the due date still gives code "1", while a limit date alone gives "2".
    p.codigoBaixa = diasBaixa > 0 || DiasApos(titulo.Vencimento(), titulo.DataBaixa) > 0
                        ? QStringLiteral("1")
                        : QStringLiteral("2");
    p.diasBaixa = diasBaixa;

    // The document is compared without punctuation and zeros, so 000.000.000-00 counts as no
    // guarantor. The kind is then "0" and the document empty, but the name is passed on as it
    // stands.
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // No guarantor when its document is empty or zeros.
    const bool temAvalista =
        !platform::fxutil::SomenteLetrasENumeros(avalista.CNPJCPF).remove(QChar('0')).isEmpty();
    febraban240::Pagador pagador;
    pagador.tipoInscricao = TipoPessoa(sacado.TipoPessoa);
    pagador.documento = sacado.CNPJCPF;
    pagador.nome = sacado.NomeSacado;
    pagador.endereco =
        (sacado.Numero.isEmpty() ? sacado.Logradouro
                                 : sacado.Logradouro + QStringLiteral(", ") + sacado.Numero)
            .trimmed();
    pagador.bairro = sacado.Bairro;
    pagador.cep = sacado.CEP;
    pagador.cidade = sacado.Cidade;
    pagador.uf = sacado.UF;
    pagador.tipoInscricaoAvalista =
        temAvalista ? TipoPessoa(avalista.TipoPessoa) : QStringLiteral("0");
    pagador.documentoAvalista = temAvalista ? avalista.CNPJCPF : QString();
    pagador.nomeAvalista = avalista.NomeAvalista;

    using enum TipoCampoCnab;
    QStringList segmentos;
    // One `Segmento` serves P, Q and R, so the number and the letter must be renewed before each
    // append. The number comes from `fpQtdRegsLote`, which runs on from title to title within the
    // batch.
    febraban240::Segmento s{fpNumero, ++fpQtdRegsLote, "P", movimento};
    segmentos.append(febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e, s, p));
    s.sequencial = ++fpQtdRegsLote;
    s.segmento = "Q";
    segmentos.append(febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")), s, pagador,
                                            {{213, 20, Zeros}}));
    const QStringList& m = titulo.Mensagem;
    if (titulo.PercentualMulta > 0 || !m.isEmpty()) {
        febraban240::TituloR r;
        if (titulo.PercentualMulta > 0) {
            // A fixed fine is an amount ("1"), a percentage a rate ("2").
            r.codigoMulta = titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
            r.dataMulta = titulo.DataMulta;
            r.multa = titulo.PercentualMulta;
        }
        // `value` gives an empty text past the end of the list, so a single message needs no check
        // of its own. With a message and no fine, the fine fields of `r` keep their defaults.
        r.mensagem3 = m.value(0);
        r.mensagem4 = m.value(1);
        s.sequencial = ++fpQtdRegsLote;
        s.segmento = "R";
        segmentos.append(febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")), s, r));
    }
    // More than two messages means that R has been written already, so S follows it. It takes list
    // entries 2 to 6 in five fields of 40 characters, positions 19 to 218; entries after those are
    // not sent.
    if (m.size() > 2) {
        s.sequencial = ++fpQtdRegsLote;
        segmentos.append(Registro(240, QStringLiteral("segmento S"))
                             .Montar({
                                 {1, 3, Num, fpNumero, "número do banco"},
                                 {4, 4, Fixo, "0001", "lote"},
                                 {8, 1, Fixo, "3", "tipo de registro"},
                                 {9, 5, Num, s.sequencial, "sequencial do registro"},
                                 {14, 1, Fixo, "S", "segmento"},
                                 {15, 1, Brancos},
                                 {16, 2, Fixo, movimento, "movimento"},
                                 {18, 1, Fixo, "2", "tipo de impressão"},
                                 {19, 40, Alfa, m.value(2), "mensagem 3"},
                                 {59, 40, Alfa, m.value(3), "mensagem 4"},
                                 {99, 40, Alfa, m.value(4), "mensagem 5"},
                                 {139, 40, Alfa, m.value(5), "mensagem 6"},
                                 {179, 40, Alfa, m.value(6), "mensagem 7"},
                                 {219, 22, Brancos},
                             }));
    }
    // Comes after the segments, so a title whose segments throw is not added to the title totals.
    ContarTituloLote(titulo);
    return segmentos.join(QStringLiteral("\r\n"));
}

// The batch trailer counts its records (header and trailer included), titles and total by
// collection kind; the file trailer counts the file's records.
QString TFxBancoBTGPactual::GerarRegistroTrailler240(const QStringList&) {
    // The added numbers are the records that no title counted: two for the batch (its header and
    // trailer) and four for the file, with the file's own pair. One title with segments P, Q and R
    // gives 3 + 2 = 5 and 3 + 4 = 7.
    febraban240::Totais totais;
    for (int i = 0; i < 4; ++i) {
        totais.quantidade[i] = fpQtdTitulosLote[i];
        totais.valor[i] = fpVlrTitulosLote[i];
    }
    const QString lote = febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote")),
                                                  fpNumero, fpQtdRegsLote + 2, totais);
    const QString arquivo = febraban240::TrailerArquivo(
        Registro(240, QStringLiteral("trailer de arquivo")), fpNumero, fpQtdRegsLote + 4);
    // Clears the counters once both trailers have used them; doing it earlier would write zeros.
    ReiniciarContadores();
    return lote + QStringLiteral("\r\n") + arquivo;
}

}  // namespace banking
