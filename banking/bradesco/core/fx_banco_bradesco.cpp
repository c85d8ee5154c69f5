#include "banking/bradesco/core/fx_banco_bradesco.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/bradesco/core/campos_bradesco.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using namespace bradesco;

namespace {

// 1 January 2000 as a day count: an earlier discount date is written as zeros.
constexpr TDateTime k2000 = 36526;

QString Concluir(QString registro, int sequencia, int tamanho, const char* nome) {
    registro += Num(sequencia, 6, "sequencial do registro");
    ConferirTamanhoRegistro(registro, tamanho, QString::fromUtf8(nome));
    return registro;
}

}  // namespace

TFxBancoBradesco::TFxBancoBradesco(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("BRADESCO");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpCodigosMoraAceitos = QStringLiteral("123");
}

void RegistrarLayoutBradesco() {
    RegistrarLayout(cobBradesco,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBradesco>(dono); });
}

int TFxBancoBradesco::TamanhoEsperadoRegistro(const QString& registro) const {
    if (FxBoleto().LayoutRemessa == c400 && registro.startsWith(QChar('1')) &&
        registro.size() > 400) {
        return 444;
    }
    return TFxBancoClass::TamanhoEsperadoRegistro(registro);
}

QString TFxBancoBradesco::ObterDigitoCalculado() {
    switch (fpModulo.ModuloFinal) {
        case 1:
            return QStringLiteral("P");
        case 0:
            return QStringLiteral("0");
        default:
            return QString::number(11 - fpModulo.ModuloFinal);
    }
}

QString TFxBancoBradesco::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoBradesco::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return Num(SomenteNumeros(c.Agencia()), 4, "agência") + titulo.Carteira() +
           titulo.NossoNumero() + Num(c.Conta().right(7), 7, "conta") + QChar('0');
}

TFxNossoNumeroRemessa TFxBancoBradesco::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    TFxNossoNumeroRemessa r{QStringLiteral("0"), QStringLiteral("0")};
    const QString& nn = titulo.NossoNumero();
    if (Cedente().ResponEmissao == tbBancoEmite) {
        if (!nn.isEmpty() && nn != Zeros(fpTamanhoMaximoNossoNum)) {
            r.NossoNumero = nn;
            r.Digito = CalcularDigitoVerificador(titulo);
        } else {
            r.NossoNumero = Zeros(
                fpAOwner->CalcularTamMaximoNossoNumero(titulo.Carteira(), nn, Cedente().Convenio));
        }
        return r;
    }
    r.NossoNumero = nn;
    if (!nn.isEmpty()) {
        r.Digito = CalcularDigitoVerificador(titulo);
    }
    return r;
}

double TFxBancoBradesco::CalcularJurosDia(const TFxTitulo& titulo) const {
    const double valor = titulo.ValorDocumento().ToDouble();
    double juros = 0;
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            juros = titulo.ValorMoraJuros;
            break;
        case cjTaxaMensal:
            juros = titulo.ValorMoraJuros * valor / 100.0 / 30.0;
            break;
        case cjValorMensal:
            juros = titulo.ValorMoraJuros / 30.0;
            break;
        case cjTaxaDiaria:
            juros = titulo.ValorMoraJuros * valor / 100.0;
            break;
        default:
            break;
    }
    if (juros == 0 && titulo.ValorMoraJuros > 0) {
        juros = titulo.ValorMoraJuros;
    }
    return juros;
}

double TFxBancoBradesco::CalcularPercentualMulta(const TFxTitulo& titulo) const {
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().ToDouble();
        return valor > 0 ? titulo.PercentualMulta / valor * 100.0 : 0;
    }
    return titulo.PercentualMulta;
}

QString TFxBancoBradesco::MontarRegistroTransacao400(const TFxTitulo& titulo,
                                                     const QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);

    QString r;
    r.reserve(444);
    r += QChar('1');
    r += Zeros(19);
    r += QChar('0');
    r += Num(InteiroOuZero(titulo.Carteira()), 3, "carteira");
    r += Num(InteiroOuZero(SomenteNumeros(c.Agencia())), 5, "agência");
    r += Num(InteiroOuZero(SomenteNumeros(c.Conta())), 7, "conta");
    r += Num(c.ContaDigito.trimmed(), 1, "dígito da conta");
    r += Texto(titulo.SeuNumero, 25);
    r += QStringLiteral("000");
    r += titulo.PercentualMulta > 0 ? QChar('2') : QChar('0');
    r += Escalado(CalcularPercentualMulta(titulo), 4, "percentual de multa");
    r += Num(nn.NossoNumero, 11, "nosso número");
    r += Num(nn.Digito, 1, "dígito do nosso número");
    r += Valor(titulo.ValorDescontoAntDia, 10, "desconto por dia de antecipação");
    r += CodigoDistribuicaoBoleto(titulo);
    r += QChar(' ');
    r += Brancos(10);
    r += QChar(' ');
    r += QChar('2');
    r += Brancos(2);
    r += TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    r += Texto(titulo.NumeroDocumento, 10);
    r += DataTexto(titulo.Vencimento(), QStringLiteral("ddmmyy"));
    r += Valor(titulo.ValorDocumento(), 13, "valor do documento");
    r += Zeros(8);
    r += Texto(DefineEspecieDoc(titulo), 2);
    r += QChar('N');
    r += DataTexto(titulo.DataDocumento, QStringLiteral("ddmmyy"));
    r += MontarInstrucoesProtesto400(titulo);
    r += Escalado(CalcularJurosDia(titulo), 13, "juros por dia");
    r += titulo.DataDesconto < k2000
             ? Zeros(6)
             : FormatarDataCnab(titulo.DataDesconto, QStringLiteral("ddmmyy"));
    r += Valor(titulo.ValorDesconto, 13, "valor do desconto");
    r += Valor(titulo.ValorIOF, 13, "valor do IOF");
    r += Valor(titulo.ValorAbatimento, 13, "valor do abatimento");
    r += CodigoTipoPagador(titulo);
    r += Num(Documento(sacado.CNPJCPF), 14, "CNPJ/CPF do pagador");
    r += Texto(sacado.NomeSacado, 40);
    r += Texto(Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro}), 40);
    r += Texto(sacado.Mensagem, 12);
    r += CampoTexto(SomenteNumeros(sacado.CEP), 8);
    if (!avalista.CNPJCPF.isEmpty()) {
        r += Num(Documento(avalista.CNPJCPF), 15, "CNPJ/CPF do sacador avalista") + Brancos(2) +
             Texto(avalista.NomeAvalista, 43);
    } else {
        r += Texto(titulo.Mensagem.value(0), 60);
    }
    r = Concluir(std::move(r), static_cast<int>(remessa.size()) + 1, 400, "detalhe CNAB 400");
    if (!titulo.ListaDadosNFe.empty()) {
        r += LimparValorCampo(titulo.ListaDadosNFe.front().ChaveNFe);
        if (r.size() != 400) {
            ConferirTamanhoRegistro(r, 444, QStringLiteral("detalhe CNAB 400 com NF-e"));
        }
    }
    return r;
}

QString TFxBancoBradesco::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    for (QString& linha : titulo.Mensagem) {
        linha = TextoRemessa(linha, FxBoleto().RemoveAcentosArqRemessa);
    }
    if (titulo.Mensagem.size() <= 1) {
        return {};
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    QString r;
    r.reserve(400);
    r += QChar('2');
    for (int i = 1; i <= 4; ++i) {
        r += Texto(titulo.Mensagem.value(i), 80);
    }
    auto data = [](TDateTime d) {
        return d > 0 ? FormatarDataCnab(d, QStringLiteral("ddmmyy")) : Zeros(6);
    };
    r += data(titulo.DataDesconto2);
    r += Valor(titulo.ValorDesconto2, 13, "valor do segundo desconto");
    r += data(titulo.DataDesconto3);
    r += Valor(titulo.ValorDesconto3, 13, "valor do terceiro desconto");
    r += Brancos(7);
    r += Num(InteiroOuZero(titulo.Carteira()), 3, "carteira");
    r += Num(InteiroOuZero(SomenteNumeros(c.Agencia())), 5, "agência");
    r += Num(InteiroOuZero(SomenteNumeros(c.Conta())), 7, "conta");
    r += Num(c.ContaDigito, 1, "dígito da conta");
    r += Num(nn.NossoNumero, 11, "nosso número");
    r += Num(nn.Digito, 1, "dígito do nosso número");
    return Concluir(std::move(r), nRegistro + 1, 400, "de mensagens (tipo 2)");
}

void TFxBancoBradesco::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    remessa.append(MontarRegistroTransacao400(titulo, remessa));

    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }

    const TFxSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    if (!avalista.NomeAvalista.isEmpty()) {
        const TFxCedente& c = Cedente();
        const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
        QString g;
        g.reserve(400);
        g += QChar('7');
        g += Texto(Juntar({avalista.Logradouro, avalista.Numero, avalista.Bairro}).trimmed(), 45);
        g += CampoTexto(SomenteNumeros(avalista.CEP), 8, QChar('0'));
        g += Texto(avalista.Cidade, 20);
        g += Texto(avalista.UF, 2);
        g += Brancos(290);
        g += Num(titulo.Carteira(), 3, "carteira");
        g += Num(SomenteNumeros(c.Agencia()), 5, "agência");
        g += Num(c.Conta(), 7, "conta");
        g += CampoNumerico(c.ContaDigito, 1, QStringLiteral("dígito da conta"), QChar(' '));
        g += Num(nn.NossoNumero, 11, "nosso número");
        g += CampoNumerico(nn.Digito, 1, QStringLiteral("dígito do nosso número"), QChar(' '));
        remessa.append(Concluir(std::move(g), static_cast<int>(remessa.size()) + 1, 400,
                                "de sacador avalista (tipo 7)"));
    }
}

void TFxBancoBradesco::LerRetorno400(const QStringList& retorno) {
    const int tamanho = fpTamanhoMaximoNossoNum;
    TamanhoNossoNumero restaura(*this, tamanho);
    if (FxBoleto().LerNossoNumeroCompleto) {
        fpTamanhoMaximoNossoNum = tamanho + 1;
    }
    TFxBancoClass::LerRetorno400(retorno);
}

void TFxBancoBradesco::LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha) {
    const QString url = linha.mid(28, 77).trimmed();
    const QString txId = linha.mid(105, 35).trimmed();
    if (!url.isEmpty() && !txId.isEmpty()) {
        titulo.QrCode.PIXQRCodeDinamico(url, txId, titulo);
    }
}

}  // namespace banking
