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

using layout::Brancos;
using layout::Documento;
using layout::Num;
using layout::Valor;
using layout::Zeros;
using platform::fxutil::RemoverAcentos;
using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

QString Data8(TDateTime data) {
    return data > 0 ? FormatarDataCnab(data, QStringLiteral("ddmmyyyy")) : Zeros(8);
}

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
            return Brancos(2);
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

int TFxBancoSicredi::IndiceTitulo(const TFxTitulo& titulo) const {
    int i = 0;
    for (const auto& t : FxBoleto().ListadeBoletos) {
        if (t.get() == &titulo) {
            return i;
        }
        ++i;
    }
    throw EFxBoleto(QStringLiteral("Título fora da lista do componente"));
}

QString TFxBancoSicredi::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const TDateTime agora = platform::base::DateTimeToTDateTime(FxBoleto().Agora());
    const QString inscricao = TipoInscricao(c.TipoInscricao());
    const QString documento = Documento(c.CNPJCPF());
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString conta = SomenteNumeros(c.Conta());

    QString a = QStringLiteral("74800000") + Brancos(9) + inscricao +
                Num(documento, 14, "CNPJ/CPF do beneficiário") + Brancos(20) +
                Num(agencia, 5, "agência") + QChar(' ') + Num(conta, 12, "conta") +
                CampoTexto(c.ContaDigito, 1, QChar('0')) +
                CampoTexto(c.DigitoVerificadorAgenciaConta, 1) + CampoTexto(c.Nome, 30) +
                CampoTexto(QStringLiteral("SICREDI"), 30) + Brancos(10) + QChar('1') +
                FormatarDataCnab(agora, QStringLiteral("ddmmyyyy")) +
                FormatarDataCnab(agora, QStringLiteral("hhnnss")) +
                Num(numeroRemessa, 6, "número da remessa") +
                Num(fpLayoutVersaoArquivo, 3, "versão do leiaute do arquivo") +
                QStringLiteral("01600") + Brancos(69);
    ConferirTamanhoRegistro(a, 240, QStringLiteral("header de arquivo CNAB 240"));

    QString l = QStringLiteral("74800011R01") + Brancos(2) +
                Num(fpLayoutVersaoLote, 3, "versão do leiaute do lote") + QChar(' ') + inscricao +
                Num(documento, 15, "CNPJ/CPF do beneficiário") + Brancos(20) +
                Num(agencia, 5, "agência") + QChar(' ') + Num(conta, 12, "conta") +
                CampoTexto(c.ContaDigito, 1) + CampoTexto(c.DigitoVerificadorAgenciaConta, 1) +
                CampoTexto(c.Nome, 30) + Brancos(40) + Brancos(40) +
                Num(numeroRemessa, 8, "número da remessa") +
                FormatarDataCnab(agora, QStringLiteral("ddmmyyyy")) + Zeros(8) + Brancos(33);
    ConferirTamanhoRegistro(l, 240, QStringLiteral("header de lote CNAB 240"));
    return MaiusculasAscii(a + QStringLiteral("\r\n") + l);
}

QString TFxBancoSicredi::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool pix = !c.PIX.Chave.isEmpty();
    fpQtdRegsCobranca = pix ? 4 : 3;
    const int base = IndiceTitulo(titulo) * fpQtdRegsCobranca;
    const QString m = Movimento240(titulo.OcorrenciaOriginal.Tipo);

    QString codigoProtesto = QStringLiteral("3");
    QString diasProtesto = QStringLiteral("00");
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        codigoProtesto = QStringLiteral("1");
        diasProtesto =
            Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2, "dias de protesto");
    } else if (titulo.DataNegativacao > 0 && titulo.DataNegativacao >= titulo.Vencimento() + 3) {
        codigoProtesto = QStringLiteral("8");
        diasProtesto =
            Num(DiasEntre(titulo.Vencimento(), titulo.DataNegativacao), 2, "dias de negativação");
    }
    if (m == QLatin1String("75") || m == QLatin1String("76")) {
        codigoProtesto = QStringLiteral("9");
    }
    auto inicio = [&](int n, QChar segmento, const QString& movimento) {
        return QStringLiteral("74800013") + Num(base + n, 5, "sequencial do registro") + segmento +
               QChar(' ') + movimento;
    };

    QString p = inicio(1, QChar('P'), m);
    p += Num(SomenteNumeros(c.Agencia()), 5, "agência") + QChar(' ');
    p += Num(SomenteNumeros(c.Conta()), 12, "conta");
    p += CampoTexto(c.ContaDigito, 1) + QChar(' ');
    p += CampoTexto(SomenteNumeros(MontarCampoNossoNumero(titulo)), 20, QChar('0'));
    p += QStringLiteral("11") + CodigoTipoDocumento() + CodigoEmissao(c.ResponEmissao);
    p += CampoTexto(titulo.NumeroDocumento, 15);
    p += Data8(titulo.Vencimento());
    p += Valor(titulo.ValorDocumento(), 15, "valor do documento");
    p += Zeros(5) + QChar(' ');
    p += Especie240(titulo.EspecieDoc);
    p += titulo.Aceite == atSim ? QChar('A') : QChar('N');
    p += Data8(titulo.DataDocumento);
    p += DefinirCodigoMora240(titulo);
    p += Data8(titulo.DataMoraJuros);
    p += CampoEscalado(titulo.ValorMoraJuros, 2, 15, QStringLiteral("juros de mora"));
    p += TipoDescontoToString(titulo.TipoDesconto);
    p += DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy"));
    p += Valor(titulo.ValorDesconto, 15, "valor do desconto");
    p += Valor(titulo.ValorIOF, 15, "valor do IOF");
    p += Valor(titulo.ValorAbatimento, 15, "valor do abatimento");
    p += CampoTexto(titulo.SeuNumero, 25);
    p += codigoProtesto + diasProtesto;
    p += QStringLiteral("1000090000000000 ");
    ConferirTamanhoRegistro(p, 240, QStringLiteral("segmento P"));

    const QString docSacado = Documento(sacado.CNPJCPF);
    const QString docAvalista = Documento(avalista.CNPJCPF);
    const QString cep = Num(SomenteNumeros(sacado.CEP), 8, "CEP do pagador");
    QString endereco = sacado.Logradouro;
    if (!sacado.Numero.isEmpty()) {
        endereco += QStringLiteral(", ") + sacado.Numero;
    }
    QString q = inicio(2, QChar('Q'), m);
    q += TipoInscricao(sacado.TipoPessoa);
    q += docSacado.isEmpty() ? Brancos(15) : Num(docSacado, 15, "CNPJ/CPF do pagador");
    q += CampoTexto(RemoverAcentos(sacado.NomeSacado), 40);
    q += CampoTexto(endereco.trimmed(), 40);
    q += CampoTexto(RemoverAcentos(sacado.Bairro), 15);
    q += cep.left(5) + cep.mid(5, 3);
    q += CampoTexto(RemoverAcentos(sacado.Cidade), 15);
    q += CampoNumerico(sacado.UF, 2, QStringLiteral("UF do pagador"), QChar(' '));
    q += avalista.TipoPessoa == pFisica     ? QChar('1')
         : avalista.TipoPessoa == pJuridica ? QChar('2')
                                            : QChar('0');
    q += docAvalista.isEmpty() ? Brancos(15) : Num(docAvalista, 15, "CNPJ/CPF do sacador avalista");
    q += CampoTexto(RemoverAcentos(avalista.NomeAvalista), 40);
    q += Zeros(3) + Brancos(20) + Brancos(8);
    ConferirTamanhoRegistro(q, 240, QStringLiteral("segmento Q"));

    const double multa = CalcularPercentualMulta(titulo);
    QString r = inicio(3, QChar('R'), m);
    r += TipoDescontoToString(titulo.TipoDesconto2);
    r += titulo.ValorDesconto2 > Currency() ? Data8(titulo.DataDesconto2) : Zeros(8);
    r += Valor(titulo.ValorDesconto2, 15, "valor do segundo desconto");
    r += TipoDescontoToString(titulo.TipoDesconto3);
    r += titulo.ValorDesconto3 > Currency() ? Data8(titulo.DataDesconto3) : Zeros(8);
    r += Valor(titulo.ValorDesconto3, 15, "valor do terceiro desconto");
    r += QChar('2');
    r += Data8(titulo.DataMulta);
    r += multa > 0 ? CampoEscalado(multa, 2, 15, QStringLiteral("percentual de multa")) : Zeros(15);
    r += Brancos(10) + Brancos(40) + Brancos(40) + Brancos(20);
    r += Zeros(8) + Zeros(3) + Zeros(5) + QChar('0') + Zeros(12) + Brancos(2) + QChar('0') +
         Brancos(9);
    ConferirTamanhoRegistro(r, 240, QStringLiteral("segmento R"));

    QString texto = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
    if (!pix) {
        return MaiusculasAscii(texto);
    }
    QString y = inicio(4, QChar('Y'), QStringLiteral("01")) + QStringLiteral("04") + Brancos(62) +
                CampoTexto(c.PIX.Chave, 77) + CampoTexto(titulo.QrCode.txId, 35) + Brancos(47);
    ConferirTamanhoRegistro(y, 240, QStringLiteral("segmento Y"));
    // The PIX key and the txId keep their case.
    return texto + QStringLiteral("\r\n") + y;
}

QString TFxBancoSicredi::GerarRegistroTrailler240(const QStringList& remessa) {
    const int n = static_cast<int>(remessa.size()) - 1;
    QString lote = Num(fpNumero, 3, "número do banco") + QStringLiteral("00015") + Brancos(9) +
                   Num(n * fpQtdRegsCobranca + 2, 6, "quantidade de registros do lote");
    for (int i = 0; i < 4; ++i) {
        lote += Zeros(6) + Zeros(17);
    }
    lote += Brancos(8) + Brancos(117);
    ConferirTamanhoRegistro(lote, 240, QStringLiteral("trailer de lote CNAB 240"));
    QString arquivo = QStringLiteral("74899999") + Brancos(9) + QStringLiteral("000001") +
                      Num(n * fpQtdRegsCobranca + 4, 6, "quantidade de registros") + Zeros(6) +
                      Brancos(205);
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
