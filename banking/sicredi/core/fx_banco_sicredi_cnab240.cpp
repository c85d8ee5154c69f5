// The CNAB 240 side of the Sicredi layout: headers, segments P, Q, R and Y, trailers and the
// return reader. The whole remittance is one batch.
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
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

using enum TipoCampoCnab;
using layout::Documento;
using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

// A kind that is neither pFisica nor pJuridica goes out as "9", so the one-digit field never stays
// empty.
QString TipoInscricao(TFxPessoa tipo) {
    return tipo == pFisica     ? QStringLiteral("1")
           : tipo == pJuridica ? QStringLiteral("2")
                               : QStringLiteral("9");
}

// Maps the kind of instruction to the movement code shared by the segments of a title. A kind
// without a case, a plain registration among them, falls to "01". The numbering differs from the
// one CodOcorrenciaToTipoRemessa reads: cancelling a protest together with the write-off is "10"
// here and 18 there. GerarRegistroTransacao240 compares the result with "75" and "76", so changing
// those two codes means changing that test as well.
QString Movimento240(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaCancelarDesconto:
            return QStringLiteral("08");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("11");
        case toRemessaDispensarJuros:
            return QStringLiteral("13");
        case toRemessaOutrasOcorrencias:
            return QStringLiteral("31");
        case toRemessaNegativacaoSerasa:
            return QStringLiteral("45");
        case toRemessaExcluirNegativacaoSerasa:
            return QStringLiteral("75");
        case toRemessaAlterarJurosMora:
            return QStringLiteral("12");
        case toRemessaAlterarDesconto:
            return QStringLiteral("16");
        case toRemessaNaoConcederDesconto:
            return QStringLiteral("17");
        case toRemessaExcluirNegativacaoSerasaBaixar:
            return QStringLiteral("76");
        default:
            return QStringLiteral("01");
    }
}

// Looks the species up by exact, case-sensitive match. "DR" gives "06", while "dr" or a species
// outside the table gives "99". The result fills a two-digit numeric field of segment P, so new
// rows need numeric codes of at most two digits.
QString Especie240(const QString& especie) {
    static const char* const kTabela[][2] = {
        {"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
        {"NPR", "13"}, {"NS", "16"},  {"RC", "17"}, {"ND", "19"}, {"BP", "32"}};
    for (const auto& par : kTabela) {
        if (especie == QLatin1String(par[0])) {
            return QLatin1String(par[1]);
        }
    }
    return QStringLiteral("99");
}

// Inscription type of a guarantor by its document: 1 CPF, 2 CNPJ, 0 without a guarantor.
QString TipoInscricaoAvalista(const QString& documento) {
    if (documento.isEmpty()) {
        return QStringLiteral("0");
    }
    // A CPF has 11 digits and a CNPJ 14, so the length alone tells them apart. The empty case has
    // to be answered first, since size 0 would also pass this test and come out as a CPF.
    return documento.size() <= 11 ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

// Gives the interest code of segment P. An explicit CodigoMora wins: "A" becomes "1", "B" or "C"
// becomes "2", and other text passes through unchanged. Without it the amount decides: a positive
// ValorMoraJuros gives "2" for the two monthly kinds and "1" for the rest, and no interest gives
// "3".
QString TFxBancoSicredi::DefinirCodigoMora240(const TFxTitulo& titulo) const {
    const QString m = titulo.CodigoMora();
    if (!m.isEmpty()) {
        if (m == QLatin1String("A")) {
            return QStringLiteral("1");
        }
        // Works as a membership test for "B" and "C". An empty string is contained in every
        // string, so without the isEmpty check above a title with no code would come out as "2"
        // and never reach the test on the amount.
        if (QStringLiteral("BC").contains(m)) {
            return QStringLiteral("2");
        }
        return m;
    }
    if (titulo.ValorMoraJuros > 0) {
        return titulo.CodigoMoraJuros == cjTaxaMensal || titulo.CodigoMoraJuros == cjValorMensal
                   ? QStringLiteral("2")
                   : QStringLiteral("1");
    }
    return QStringLiteral("3");
}

// Returns the file header and the batch header as one string joined by CRLF, with no line end
// after the second. GerarRegistroTrailler240 relies on this when it subtracts a single list entry
// for both records.
QString TFxBancoSicredi::GerarRegistroHeader240(int numeroRemessa) {
    // Must come before any title is written, because GerarRegistroTransacao240 numbers its records
    // from the running count in fpQtdRegsLote.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The clock is read once, so the two headers carry the same moment even if a second passes
    // between building them.
    const QDateTime agora = FxBoleto().Agora();
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = TipoInscricao(c.TipoInscricao());
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito;
    e.digitoAgenciaConta = c.DigitoVerificadorAgenciaConta;
    e.nome = c.Nome;
    using enum TipoCampoCnab;
    // The file header fills a missing account digit with "0", the batch header with a blank.
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("SICREDI"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {71, 1, Fixo, CampoTexto(c.ContaDigito, 1, QChar('0')), "dígito da conta"},
            {167, 5, Fixo, "01600", "densidade de gravação"},
        });
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora});
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Builds the P, Q and R records of one title, plus Y when the beneficiary has a PIX key, joined by
// CRLF. It also advances fpQtdRegsLote, so calling it twice for one title shifts the sequence
// numbers of all that follow.
QString TFxBancoSicredi::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool pix = !c.PIX.Chave.isEmpty();
    // Kept in a member because GerarRegistroTrailler240 multiplies it by the number of titles.
    // That product holds as long as the titles of a remittance have the same record count, which
    // they do while the beneficiary's PIX key stays unchanged between calls.
    fpQtdRegsCobranca = pix ? 4 : 3;
    // Records of the titles written before this one in the batch (the header starts the count).
    const int base = fpQtdRegsLote;
    // The count advances by the whole title at once, and the segments number themselves from the
    // saved base. With base 0 and no PIX key they are 1, 2 and 3 and the next title starts at 4;
    // with a key, Y takes 4 and the next title starts at 5.
    fpQtdRegsLote += fpQtdRegsCobranca;
    const QString m = Movimento240(titulo.OcorrenciaOriginal.Tipo);

    // Code "3" with zero days stands when neither date qualifies. Protest is tested first and must
    // fall strictly after the due date. Otherwise a negativation date counts from three days after
    // it: for a title due on the 10th, the 12th leaves "3" and 0 days, while the 13th gives "8"
    // and 3 days.
    QString codigoProtesto = QStringLiteral("3");
    int diasProtesto = 0;
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        codigoProtesto = QStringLiteral("1");
        diasProtesto = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
    } else if (titulo.DataNegativacao > 0 && titulo.DataNegativacao >= titulo.Vencimento() + 3) {
        codigoProtesto = QStringLiteral("8");
        diasProtesto = DiasEntre(titulo.Vencimento(), titulo.DataNegativacao);
    }
    // Runs after the dates have been weighed, so for the two movements that exclude a negativation
    // "9" replaces whatever code they produced.
    if (m == QLatin1String("75") || m == QLatin1String("76")) {
        codigoProtesto = QStringLiteral("9");
    }
    const QString banco = layout::Num(fpNumero, 3, "número do banco");
    const QString docAvalista = Documento(avalista.CNPJCPF);
    QString endereco = sacado.Logradouro;
    if (!sacado.Numero.isEmpty()) {
        endereco += QStringLiteral(", ") + sacado.Numero;
    }

    // Segment P gets only the agency and account fields here; the identity and name that the
    // headers need are left at their defaults.
    febraban240::Empresa e;
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito;
    febraban240::TituloP dp;
    dp.carteira = QStringLiteral("1");
    dp.tipoDocumento = CodigoTipoDocumento();
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = DefinirCodigoMora240(titulo);
    dp.dataJuros = titulo.DataMoraJuros;
    dp.juros = titulo.ValorMoraJuros;
    dp.codigoDesconto = TipoDescontoToString(titulo.TipoDesconto);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = codigoProtesto;
    dp.diasProtesto = diasProtesto;
    dp.codigoBaixa = QStringLiteral("1");
    using enum TipoCampoCnab;
    // The nosso número is zero-padded on the right.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, base + 1, "P", m}, dp,
        {
            {38, 20, Fixo,
             CampoTexto(SomenteNumeros(MontarCampoNossoNumero(titulo)), 20, QChar('0')),
             "nosso número"},
            {61, 2, Fixo, EmissaoEntregaFebraban(c.ResponEmissao).value_or(layout::Brancos(2)),
             "emissão"},
            {107, 2, Num, Especie240(titulo.EspecieDoc), "espécie"},
            {143, 8, Num, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")),
             "data do desconto"},
        });

    // Without a guarantor (or a payer's document) the numeric fields hold zeros, never blanks.
    febraban240::Pagador pq;
    // The inscription type of the payer comes from the person kind stored in the title, whereas
    // that of the guarantor is derived from the length of the document, because
    // TipoInscricaoAvalista needs to tell "no guarantor" apart.
    pq.tipoInscricao = TipoInscricao(sacado.TipoPessoa);
    pq.documento = sacado.CNPJCPF;
    pq.nome = sacado.NomeSacado;
    pq.endereco = endereco.trimmed();
    pq.bairro = sacado.Bairro;
    pq.cep = sacado.CEP;
    pq.cidade = sacado.Cidade;
    pq.uf = sacado.UF;
    pq.tipoInscricaoAvalista = TipoInscricaoAvalista(docAvalista);
    pq.documentoAvalista = docAvalista;
    pq.nomeAvalista = avalista.NomeAvalista;
    const QString q = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                             {fpNumero, base + 2, "Q", m}, pq);

    // Ties a discount date to its amount: when the amount is zero or negative the date becomes 0,
    // so a date left over in the title does not go out without a discount beside it.
    auto dataSeValor = [](Currency valor, TDateTime data) {
        return valor > Currency() ? data : TDateTime(0);
    };
    // Segment R carries the second and third discounts, the first being in segment P, and the
    // fine.
    febraban240::TituloR dr;
    dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
    dr.dataDesconto2 = dataSeValor(titulo.ValorDesconto2, titulo.DataDesconto2);
    dr.valorDesconto2 = titulo.ValorDesconto2;
    dr.codigoDesconto3 = TipoDescontoToString(titulo.TipoDesconto3);
    dr.dataDesconto3 = dataSeValor(titulo.ValorDesconto3, titulo.DataDesconto3);
    dr.valorDesconto3 = titulo.ValorDesconto3;
    dr.codigoMulta = QStringLiteral("2");
    dr.dataMulta = titulo.DataMulta;
    // The fine goes out as a percentage, and a negative result is raised to zero before it reaches
    // the unsigned field.
    dr.multa = std::max(CalcularPercentualMulta(titulo), 0.0);
    const QString r = febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                                             {fpNumero, base + 3, "R", m}, dr,
                                             {{90, 110, Brancos}, {216, 1, Zeros}});

    QString texto = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
    // A beneficiary without a PIX key gets three records. This must agree with the count of 3 or 4
    // set at the top, or the trailer totals would no longer match the lines.
    if (!pix) {
        return texto;
    }
    // Only the PIX key and the txid keep their case.
    const QString y = Registro(240, QStringLiteral("segmento Y"))
                          .Montar({
                              {1, 3, Fixo, banco, "banco"},
                              {4, 4, Fixo, "0001", "lote"},
                              {8, 1, Fixo, "3", "tipo de registro"},
                              {9, 5, Num, base + 4, "sequencial do registro"},
                              {14, 1, Fixo, "Y", "segmento"},
                              {15, 1, Brancos},
                              {16, 2, Fixo, "01", "código de movimento"},
                              {18, 2, Fixo, "04", "identificação do registro opcional"},
                              {20, 62, Brancos},
                              {82, 77, Livre, c.PIX.Chave, "chave PIX"},
                              {159, 35, Livre, titulo.QrCode.txId, "txid"},
                              {194, 47, Brancos},
                          });
    return texto + QStringLiteral("\r\n") + y;
}

// Closes the batch and the file. It has to run after the titles, since it uses the records per
// title that GerarRegistroTransacao240 left in fpQtdRegsCobranca.
QString TFxBancoSicredi::GerarRegistroTrailler240(const QStringList& remessa) {
    // The first entry of the list is taken as the header text and each other entry as one title,
    // however many lines it holds. Two titles with PIX make 2 * 4 = 8 detail records: the batch
    // trailer reports 10, adding the batch header and itself, and the file trailer 12, adding the
    // file header and itself.
    const int n = static_cast<int>(remessa.size()) - 1;
    const QString lote =
        febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote CNAB 240")),
                                 fpNumero, n * fpQtdRegsCobranca + 2, {});
    const QString arquivo =
        febraban240::TrailerArquivo(Registro(240, QStringLiteral("trailer de arquivo CNAB 240")),
                                    fpNumero, n * fpQtdRegsCobranca + 4);
    // Comes last, once both totals have been worked out from the counters.
    ReiniciarContadores();
    return lote + QStringLiteral("\r\n") + arquivo;
}

// Reads a return file into the component: the header goes to the beneficiary, and each segment T,
// with the U after it and an optional Y, becomes one title. Titles from an earlier reading are
// dropped.
void TFxBancoSicredi::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    TamanhoNossoNumero restaura(*this, 5);

    const LinhaRetorno header = Linha(retorno, 0);
    // The fallback of -1 cannot equal a bank number. The test stands before the beneficiary and
    // the title list are touched, so a file from another bank leaves both as they were.
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(QChar('"') + boleto.NomeArqRetorno + QChar('"') +
                        QStringLiteral(" não é um arquivo de retorno do(a) ") + fpNome.toUpper());
    }
    const QString nome = header.Aparado(73, 30);
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(header.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }
    // The document field ends at position 32 and is right-aligned: a CNPJ takes 19-32 and a CPF
    // the last eleven, 22-32. The choice depends on the beneficiary's type, so the header's type
    // has to be stored first when LeCedenteRetorno asks for it.
    const QString documento =
        c.TipoInscricao() == pJuridica ? header.Copiar(19, 14) : header.Copiar(22, 11);
    const QString codigoCedente = header.Copiar(33, 5);
    const QString agencia = header.Copiar(54, 4);
    const QString agenciaDigito = header.Copiar(58, 1);
    const QString conta = header.Copiar(59, 12);
    const QString contaDigito = header.Copiar(71, 1);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    boleto.DataArquivo = header.Data(144, 4);

    const LinhaRetorno lote = Linha(retorno, 1);
    const QString credito = lote.Copiar(200, 2);
    // The two day digits decide whether a credit date is present. When they are zeros or blanks,
    // DataCreditoLanc keeps its earlier value.
    if (credito != QLatin1String("00") && !credito.trimmed().isEmpty()) {
        boleto.DataCreditoLanc = lote.Data(200, 4);
    }

    // The beneficiary is compared by BeneficiarioRetorno (the header's CNPJ/CPF at 19-32).
    c.Nome = nome;
    // Ten digits are enough to spot a zero-filled field in either form, the 11-digit CPF or the
    // 14-digit CNPJ.
    if (documento.left(10) != QLatin1String("0000000000")) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
    }
    c.CodigoCedente = codigoCedente;
    c.SetAgencia(agencia);
    c.AgenciaDigito = SomenteNumeros(agenciaDigito);
    c.SetConta(conta);
    c.ContaDigito = contaDigito;
    c.SetTipoInscricao(pJuridica);

    boleto.ListadeBoletos.Clear();
    // Set before the loop because the nosso número may be read with nine characters; without
    // LerNossoNumeroCompleto the ninth is left out.
    fpTamanhoMaximoNossoNum = 9;
    const int tamanhoNossoNumero = boleto.LerNossoNumeroCompleto ? 9 : 8;
    // Starts at the batch header and stops before the last line. Lines without a T at position 14
    // are skipped, and the body advances i itself past the U and Y records it consumes.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno segT = Linha(retorno, i);
        if (segT.Copiar(14, 1) != QLatin1String("T")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(static_cast<int>(segT.Inteiro(16, 2, 0)));
        const bool liquidacao = EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo);
        // Settlements are read in strict mode, so the kind has to be known before any date or
        // amount is taken from the line. The segment U below gets the same setting.
        segT.SetEstrita(liquidacao);
        // The payer's document sits right-aligned in 134-148. A CPF is its last eleven digits,
        // from 138, a CNPJ its last fourteen, from 135, and any other type keeps all fifteen.
        const QString tipoPagador = segT.Copiar(133, 1);
        if (tipoPagador == QLatin1String("1")) {
            t->Sacado.TipoPessoa = pFisica;
            t->Sacado.CNPJCPF = segT.Copiar(138, 11);
        } else if (tipoPagador == QLatin1String("2")) {
            t->Sacado.TipoPessoa = pJuridica;
            t->Sacado.CNPJCPF = segT.Copiar(135, 14);
        } else {
            t->Sacado.TipoPessoa = pOutras;
            t->Sacado.CNPJCPF = segT.Copiar(134, 15);
        }
        t->Sacado.NomeSacado = segT.Aparado(149, 40);
        t->NumeroDocumento = segT.Aparado(59, 15);
        t->SeuNumero = segT.Aparado(106, 25);
        t->SetCarteira(segT.Copiar(58, 1));
        t->SetNossoNumero(segT.Aparado(38, tamanhoNossoNumero));
        const TDateTime vencimento = segT.Data(74, 4);
        // A date that reads as zero leaves the due date of the new title at its default.
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        t->SetValorDocumento(segT.Valor(82, 15));
        t->ValorDespesaCobranca = segT.Valor(199, 15);
        // Up to five reasons of two characters stand at 214, 216, 218, 220 and 222. Blank slots
        // are skipped in both lists, so a code and its description share the same index. The
        // description depends on the kind of occurrence, which was stored above.
        for (int k = 0; k < 5; ++k) {
            const QString codigo = segT.Copiar(214 + 2 * k, 2);
            if (codigo.trimmed().isEmpty()) {
                continue;
            }
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
        }

        if (i + 1 >= retorno.size()) {
            break;
        }
        // The line after a T is taken as its U, so the two must be adjacent. Advancing i here
        // keeps the loop from visiting the line again.
        LinhaRetorno segU = Linha(retorno, ++i);
        segU.SetEstrita(liquidacao);
        t->ValorMoraJuros = segU.Valor(18, 15).ToDouble();
        t->ValorDesconto = segU.Valor(33, 15);
        t->ValorAbatimento = segU.Valor(48, 15);
        t->ValorIOF = segU.Valor(63, 15);
        t->ValorPago = segU.Valor(78, 15);
        t->ValorRecebido = segU.Valor(93, 15);
        t->ValorOutrasDespesas = segU.Valor(108, 15);
        t->ValorOutrosCreditos = segU.Valor(123, 15);
        t->DataOcorrencia = segU.Data(138, 4);
        // When the day of the credit date is blank, the occurrence date stands in for it, which is
        // why that date is read first.
        t->DataCredito =
            segU.Copiar(146, 2).trimmed().isEmpty() ? t->DataOcorrencia : segU.Data(146, 4);

        // The Y record is optional and is consumed only if it directly follows the U and is not
        // the last line of the file. The QR code is filled in when both the address and the txid
        // are present; one without the other is ignored.
        if (i + 1 < retorno.size() - 1 &&
            Linha(retorno, i + 1).Copiar(14, 1) == QLatin1String("Y")) {
            const LinhaRetorno segY = Linha(retorno, ++i);
            const QString url = segY.Aparado(82, 77);
            const QString txId = segY.Aparado(159, 35);
            if (!url.isEmpty() && !txId.isEmpty()) {
                t->QrCode.PIXQRCodeDinamico(url, txId, *t);
            }
        }
    }
}

// Tells which header fields must match the configured beneficiary. The CNAB 240 branch amends the
// table of the base class, while the CNAB 400 branch throws it away and builds its own. The length
// of the first line picks the branch, so the list needs at least one line.
TabelaBeneficiarioRetorno TFxBancoSicredi::BeneficiarioRetorno(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    using I = ItemBeneficiario;
    if (retorno[0].size() == 240) {
        const TFxCedente& c = Cedente();
        // These are the positions LerRetorno240 reads the same data from: the code at 33-37 and
        // the agency at 54-57. The agency is compared by its digits alone.
        t.Definir({I::Convenio, 0, 33, 5, c.CodigoCedente});
        t.Definir({I::Agencia, 0, 54, 4, platform::fxutil::SomenteNumeros(c.Agencia())});
    } else {
        // CNAB 400: the beneficiary code (27-31), in the bank's words, and the CNPJ/CPF (32-45)
        // of the header, not of the details.
        t = {};
        t.Definir({I::Convenio, 0, 27, 5, Cedente().CodigoCedente,
                   QStringLiteral("Agencia\\Conta do arquivo inválido")});
        t.Definir({I::Documento, 0, 32, 14, Documento(Cedente().CNPJCPF())});
        // CNAB 400 has no agency or account comparison here, so both items are marked absent with
        // the same explanation.
        const QString motivo = QStringLiteral(
            "o código do beneficiário (27-31) identifica "
            "agência e conta");
        t.Ausente(I::Agencia, motivo);
        t.Ausente(I::Conta, motivo);
    }
    return t;
}

}  // namespace banking
