// The CNAB 240 side of the Sicredi layout: headers, segments P, Q, R and Y, trailers and the
// return reader. The whole remittance is one batch.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

using enum TipoCampoCnab;
using layout::Documento;
using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

QString TipoInscricao(TFxPessoa tipo) {
    return tipo == pFisica     ? QStringLiteral("1")
           : tipo == pJuridica ? QStringLiteral("2")
                               : QStringLiteral("9");
}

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
    return documento.size() <= 11 ? QStringLiteral("1") : QStringLiteral("2");
}

QString CodigoEmissao(TFxResponEmissao r) {
    switch (r) {
        case tbCliEmite:
            return QStringLiteral("22");
        case tbBancoEmite:
            return QStringLiteral("11");
        case tbBancoReemite:
            return QStringLiteral("41");
        case tbBancoNaoReemite:
            return QStringLiteral("52");
        default:
            // No code is defined for a pre-issued slip: the field stays blank.
            return layout::Brancos(2);
    }
}

}  // namespace

QString TFxBancoSicredi::DefinirCodigoMora240(const TFxTitulo& titulo) const {
    const QString m = titulo.CodigoMora();
    if (!m.isEmpty()) {
        if (m == QLatin1String("A")) {
            return QStringLiteral("1");
        }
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

QString TFxBancoSicredi::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const TDateTime agora = platform::base::DateTimeToTDateTime(FxBoleto().Agora());
    const QString inscricao = TipoInscricao(c.TipoInscricao());
    const QString documento = Documento(c.CNPJCPF());
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString conta = SomenteNumeros(c.Conta());

    QString a = QStringLiteral("74800000") + layout::Brancos(9) + inscricao +
                layout::Num(documento, 14, "CNPJ/CPF do beneficiário") + layout::Brancos(20) +
                layout::Num(agencia, 5, "agência") + QChar(' ') + layout::Num(conta, 12, "conta") +
                CampoTexto(c.ContaDigito, 1, QChar('0')) +
                CampoTexto(c.DigitoVerificadorAgenciaConta, 1) + Texto(c.Nome, 30) +
                CampoTexto(QStringLiteral("SICREDI"), 30) + layout::Brancos(10) + QChar('1') +
                FormatarDataCnab(agora, QStringLiteral("ddmmyyyy")) +
                FormatarDataCnab(agora, QStringLiteral("hhnnss")) +
                layout::Num(numeroRemessa, 6, "número da remessa") +
                layout::Num(fpLayoutVersaoArquivo, 3, "versão do leiaute do arquivo") +
                QStringLiteral("01600") + layout::Brancos(69);
    ConferirTamanhoRegistro(a, 240, QStringLiteral("header de arquivo CNAB 240"));

    QString l = QStringLiteral("74800011R01") + layout::Brancos(2) +
                layout::Num(fpLayoutVersaoLote, 3, "versão do leiaute do lote") + QChar(' ') +
                inscricao + layout::Num(documento, 15, "CNPJ/CPF do beneficiário") +
                layout::Brancos(20) + layout::Num(agencia, 5, "agência") + QChar(' ') +
                layout::Num(conta, 12, "conta") + CampoTexto(c.ContaDigito, 1) +
                CampoTexto(c.DigitoVerificadorAgenciaConta, 1) + Texto(c.Nome, 30) +
                layout::Brancos(40) + layout::Brancos(40) +
                layout::Num(numeroRemessa, 8, "número da remessa") +
                FormatarDataCnab(agora, QStringLiteral("ddmmyyyy")) + layout::Zeros(8) +
                layout::Brancos(33);
    ConferirTamanhoRegistro(l, 240, QStringLiteral("header de lote CNAB 240"));
    return a + QStringLiteral("\r\n") + l;
}

QString TFxBancoSicredi::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool pix = !c.PIX.Chave.isEmpty();
    fpQtdRegsCobranca = pix ? 4 : 3;
    // Records of the titles written before this one in the batch (the header starts the count).
    const int base = fpQtdRegsLote;
    fpQtdRegsLote += fpQtdRegsCobranca;
    const QString m = Movimento240(titulo.OcorrenciaOriginal.Tipo);

    QString codigoProtesto = QStringLiteral("3");
    QString diasProtesto = QStringLiteral("00");
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        codigoProtesto = QStringLiteral("1");
        diasProtesto = layout::Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                                   "dias de protesto");
    } else if (titulo.DataNegativacao > 0 && titulo.DataNegativacao >= titulo.Vencimento() + 3) {
        codigoProtesto = QStringLiteral("8");
        diasProtesto = layout::Num(DiasEntre(titulo.Vencimento(), titulo.DataNegativacao), 2,
                                   "dias de negativação");
    }
    if (m == QLatin1String("75") || m == QLatin1String("76")) {
        codigoProtesto = QStringLiteral("9");
    }
    const QString banco = layout::Num(fpNumero, 3, "número do banco");
    const QString docSacado = Documento(sacado.CNPJCPF);
    const QString docAvalista = Documento(avalista.CNPJCPF);
    QString endereco = sacado.Logradouro;
    if (!sacado.Numero.isEmpty()) {
        endereco += QStringLiteral(", ") + sacado.Numero;
    }

    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 3, Fixo, banco, "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, base + 1, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Num, m, "código de movimento"},
                {18, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                {23, 1, Brancos},
                {24, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {36, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {37, 1, Brancos},
                {38, 20, Fixo,
                 CampoTexto(SomenteNumeros(MontarCampoNossoNumero(titulo)), 20, QChar('0')),
                 "nosso número"},
                {58, 1, Fixo, "1", "carteira"},
                {59, 1, Fixo, "1", "forma de cadastramento"},
                {60, 1, Num, CodigoTipoDocumento(), "tipo de documento"},
                {61, 2, Fixo, CodigoEmissao(c.ResponEmissao), "emissão"},
                {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do documento"},
                {101, 5, Zeros},
                {106, 1, Brancos},
                {107, 2, Num, Especie240(titulo.EspecieDoc), "espécie"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {118, 1, Num, DefinirCodigoMora240(titulo), "código dos juros"},
                {119, 8, Data8, titulo.DataMoraJuros, "data dos juros"},
                {127, 15, Fixo,
                 CampoEscalado(titulo.ValorMoraJuros, 2, 15, QStringLiteral("juros de mora")),
                 "juros de mora"},
                {142, 1, Num, TipoDescontoToString(titulo.TipoDesconto), "código do desconto"},
                {143, 8, Num, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")),
                 "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {221, 1, Num, codigoProtesto, "código de protesto"},
                {222, 2, Num, diasProtesto, "prazo de protesto"},
                {224, 1, Fixo, "1", "código de baixa"},
                {225, 3, Zeros},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Zeros},
                {240, 1, Brancos},
            });

    // Without a guarantor (or a payer's document) the numeric fields hold zeros, never blanks.
    const QString q =
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 3, Fixo, banco, "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, base + 2, "sequencial do registro"},
                {14, 1, Fixo, "Q", "segmento"},
                {15, 1, Brancos},
                {16, 2, Num, m, "código de movimento"},
                {18, 1, Fixo, TipoInscricao(sacado.TipoPessoa), "tipo de inscrição do pagador"},
                {19, 15, Inscricao, docSacado, "CNPJ/CPF do pagador"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {74, 40, Alfa, endereco.trimmed(), "endereço do pagador"},
                {114, 15, Alfa, sacado.Bairro, "bairro do pagador"},
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {137, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {152, 2, Alfa, sacado.UF, "UF do pagador"},
                {154, 1, Fixo, TipoInscricaoAvalista(docAvalista),
                 "tipo de inscrição do sacador avalista"},
                {155, 15, Inscricao, docAvalista, "CNPJ/CPF do sacador avalista"},
                {170, 40, Alfa, avalista.NomeAvalista, "nome do sacador avalista"},
                {210, 3, Zeros},
                {213, 28, Brancos},
            });

    const double multa = CalcularPercentualMulta(titulo);
    auto dataSeValor = [](Currency valor, TDateTime data) {
        return valor > Currency() ? data : TDateTime(0);
    };
    const QString r =
        Registro(240, QStringLiteral("segmento R"))
            .Montar({
                {1, 3, Fixo, banco, "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, base + 3, "sequencial do registro"},
                {14, 1, Fixo, "R", "segmento"},
                {15, 1, Brancos},
                {16, 2, Num, m, "código de movimento"},
                {18, 1, Num, TipoDescontoToString(titulo.TipoDesconto2),
                 "código do segundo desconto"},
                {19, 8, Data8, dataSeValor(titulo.ValorDesconto2, titulo.DataDesconto2),
                 "data do segundo desconto"},
                {27, 15, Valor, titulo.ValorDesconto2, "valor do segundo desconto"},
                {42, 1, Num, TipoDescontoToString(titulo.TipoDesconto3),
                 "código do terceiro desconto"},
                {43, 8, Data8, dataSeValor(titulo.ValorDesconto3, titulo.DataDesconto3),
                 "data do terceiro desconto"},
                {51, 15, Valor, titulo.ValorDesconto3, "valor do terceiro desconto"},
                {66, 1, Fixo, "2", "código da multa"},
                {67, 8, Data8, titulo.DataMulta, "data da multa"},
                {75, 15, Fixo,
                 multa > 0 ? CampoEscalado(multa, 2, 15, QStringLiteral("percentual de multa"))
                           : layout::Zeros(15),
                 "percentual de multa"},
                {90, 110, Brancos},
                {200, 8, Zeros},
                {208, 3, Zeros},
                {211, 5, Zeros},
                {216, 1, Zeros},
                {217, 12, Zeros},
                {229, 2, Brancos},
                {231, 1, Zeros},
                {232, 9, Brancos},
            });

    QString texto = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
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

QString TFxBancoSicredi::GerarRegistroTrailler240(const QStringList& remessa) {
    const int n = static_cast<int>(remessa.size()) - 1;
    QString lote = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00015") +
                   layout::Brancos(9) +
                   layout::Num(n * fpQtdRegsCobranca + 2, 6, "quantidade de registros do lote");
    for (int i = 0; i < 4; ++i) {
        lote += layout::Zeros(6) + layout::Zeros(17);
    }
    lote += layout::Brancos(8) + layout::Brancos(117);
    ConferirTamanhoRegistro(lote, 240, QStringLiteral("trailer de lote CNAB 240"));
    QString arquivo = QStringLiteral("74899999") + layout::Brancos(9) + QStringLiteral("000001") +
                      layout::Num(n * fpQtdRegsCobranca + 4, 6, "quantidade de registros") +
                      layout::Zeros(6) + layout::Brancos(205);
    ConferirTamanhoRegistro(arquivo, 240, QStringLiteral("trailer de arquivo CNAB 240"));
    ReiniciarContadores();
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoSicredi::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    TamanhoNossoNumero restaura(*this, 5);

    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(QChar('"') + boleto.NomeArqRetorno + QChar('"') +
                        QStringLiteral(" não é um arquivo de retorno do(a) ") + fpNome.toUpper());
    }
    const QString nome = header.Aparado(73, 30);
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(header.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }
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
    if (credito != QLatin1String("00") && !credito.trimmed().isEmpty()) {
        boleto.DataCreditoLanc = lote.Data(200, 4);
    }

    ValidarDadosRetorno(agencia, codigoCedente, QString(), true);

    c.Nome = nome;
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
    fpTamanhoMaximoNossoNum = 9;
    const int tamanhoNossoNumero = boleto.LerNossoNumeroCompleto ? 9 : 8;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno segT = Linha(retorno, i);
        if (segT.Copiar(14, 1) != QLatin1String("T")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(static_cast<int>(segT.Inteiro(16, 2, 0)));
        const bool liquidacao = EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo);
        segT.SetEstrita(liquidacao);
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
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        t->SetValorDocumento(segT.Valor(82, 15));
        t->ValorDespesaCobranca = segT.Valor(199, 15);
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
        t->DataCredito =
            segU.Copiar(146, 2).trimmed().isEmpty() ? t->DataOcorrencia : segU.Data(146, 4);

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

}  // namespace banking
