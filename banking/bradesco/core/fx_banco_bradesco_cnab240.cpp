// CNAB 240 detail of the Bradesco layout: segments P, Q and, with a second or third discount
// or a fine, R.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/bradesco/core/campos_bradesco.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/campos_cnab.h"

namespace banking {

using namespace bradesco;

QString TFxBancoBradesco::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString m = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString dv = CalcularDigitoVerificador(titulo);
    const QString banco = Num(fpNumero, 3, "número do banco");

    auto inicio = [&](QChar segmento) {
        ++fpQtdRegsLote;
        return banco + QStringLiteral("0001") + QChar('3') +
               Num(fpQtdRegsLote, 5, "sequencial do registro no lote") + segmento + QChar(' ') + m;
    };
    auto valorOuZeros = [](Currency v, const char* campo) {
        return v > Currency() ? Valor(v, 15, campo) : Zeros(15);
    };
    auto escaladoOuZeros = [](double v, const char* campo) {
        return v > 0 ? Escalado(v, 15, campo) : Zeros(15);
    };

    QString p = inicio(QChar('P'));
    p += Num(SomenteNumeros(c.Agencia()), 5, "agência");
    p += CampoTexto(c.AgenciaDigito, 1, QChar('0'));
    p += Num(c.Conta(), 12, "conta");
    p += Num(c.ContaDigito, 1, "dígito da conta");
    p += QChar(' ');
    p += Num(titulo.Carteira(), 3, "carteira");
    p += Zeros(5);
    p += Num(titulo.NossoNumero(), 11, "nosso número");
    p += Num(dv, 1, "dígito do nosso número");
    p += CodigoCaracteristicaTitulo(titulo);
    p += QStringLiteral("11");
    const QString emissao = CodigoResponsavelEmissao();
    p += emissao + emissao;
    p += CampoTexto(titulo.NumeroDocumento, 15);
    p += DataTexto(titulo.Vencimento(), QStringLiteral("ddmmyyyy"));
    p += Valor(titulo.ValorDocumento(), 15, "valor do documento");
    p += Zeros(5) + QChar('0');
    p += CampoTexto(DefineEspecieDoc(titulo), 2);
    p += CodigoAceite(titulo);
    p += DataTexto(titulo.DataDocumento, QStringLiteral("ddmmyyyy"));
    p += CodigoMoraJurosRemessa(titulo);
    p += DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyyyy"));
    p += escaladoOuZeros(titulo.ValorMoraJuros, "juros de mora");
    p += CodigoDescontoRemessa(titulo);
    p += DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy"));
    p += valorOuZeros(titulo.ValorDesconto, "valor do desconto");
    p += Valor(titulo.ValorIOF, 15, "valor do IOF");
    p += Valor(titulo.ValorAbatimento, 15, "valor do abatimento");
    p += CampoTexto(titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, 25);
    if (titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1) {
        p += CodigoTipoPrazoProtesto(titulo);
        p += Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    } else {
        p += QStringLiteral("300");
    }
    if (titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento()) {
        p += QChar('1');
        p += Num(DiasEntre(titulo.Vencimento(), titulo.DataBaixa), 3, "dias para baixa");
    } else {
        p += QStringLiteral("2000");
    }
    p += QStringLiteral("09") + Zeros(10) + QChar(' ');
    ConferirTamanhoRegistro(p, 240, QStringLiteral("segmento P"));

    QString q = inicio(QChar('Q'));
    q += sacado.TipoPessoa == pJuridica ? QChar('2') : QChar('1');
    q += Num(Documento(sacado.CNPJCPF), 15, "CNPJ/CPF do pagador");
    q += CampoTexto(sacado.NomeSacado, 40);
    q += CampoTexto(Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro}),
                    40);
    q += CampoTexto(sacado.Bairro, 15);
    q += Num(SomenteNumeros(sacado.CEP), 8, "CEP do pagador");
    q += CampoTexto(sacado.Cidade, 15);
    q += CampoTexto(sacado.UF, 2);
    q += QChar('0');
    q += CampoTexto(avalista.CNPJCPF, 15, QChar('0'));
    q += CampoTexto(avalista.NomeAvalista, 40);
    q += QStringLiteral("000") + Brancos(28);
    ConferirTamanhoRegistro(q, 240, QStringLiteral("segmento Q"));

    QString resultado = p + QStringLiteral("\r\n") + q;
    if (titulo.TipoDesconto2 != tdNaoConcederDesconto ||
        titulo.TipoDesconto3 != tdNaoConcederDesconto || titulo.PercentualMulta > 0) {
        auto desconto = [&](TFxTipoDesconto tipo, TDateTime data, Currency valor,
                            const char* campo) {
            const bool comDesconto = tipo != tdNaoConcederDesconto;
            return TipoDescontoToString(tipo) +
                   (comDesconto && data > 0 ? FormatarDataCnab(data, QStringLiteral("ddmmyyyy"))
                                            : Zeros(8)) +
                   (comDesconto ? valorOuZeros(valor, campo) : Zeros(15));
        };
        QString r = inicio(QChar('R'));
        r += desconto(titulo.TipoDesconto2, titulo.DataDesconto2, titulo.ValorDesconto2,
                      "valor do segundo desconto");
        r += desconto(titulo.TipoDesconto3, titulo.DataDesconto3, titulo.ValorDesconto3,
                      "valor do terceiro desconto");
        r += CodigoMultaRemessa(titulo);
        r += DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy"));
        r += escaladoOuZeros(titulo.PercentualMulta, "percentual de multa");
        r += Brancos(38) + Zeros(8) + Brancos(64) + Zeros(16) + QChar(' ') + Zeros(12) +
             Brancos(2) + QChar('3') + Brancos(9);
        ConferirTamanhoRegistro(r, 240, QStringLiteral("segmento R"));
        resultado += QStringLiteral("\r\n") + r;
    }
    return resultado;
}

}  // namespace banking
