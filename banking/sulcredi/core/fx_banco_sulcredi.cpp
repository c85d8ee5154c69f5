// Sulcredi layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 240
// remittance and return.
#include "banking/sulcredi/core/fx_banco_sulcredi.h"

#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteLetrasENumeros;
using platform::fxutil::SomenteNumeros;

namespace {

QString DigitoOuZero(const QString& digito) {
    return digito.isEmpty() ? QStringLiteral("0") : digito.left(1);
}

}  // namespace

TFxBancoSulcredi::TFxBancoSulcredi(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 0;
    fpNome = QStringLiteral("SULCREDI");
    fpNumero = 322;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao.clear();
    fpLayoutVersaoArquivo = 103;
    fpLayoutVersaoLote = 60;
}

void RegistrarLayoutSulcredi() {
    RegistrarLayout(cobBancoSulcredi,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSulcredi>(dono); });
}

QString TFxBancoSulcredi::BaseNossoNumero(const TFxTitulo& titulo) const {
    return CampoNumerico(Cedente().Convenio.trimmed(), 7, "convênio do nosso número") + QChar('9') +
           CampoNumerico(titulo.NossoNumero(), 11, "nosso número");
}

// Modulus 10 with weights 2, 1 from the right, taken apart from the layout's shared
// calculator so that no mode is left behind.
QString TFxBancoSulcredi::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return QString::number(platform::fxutil::Modulo10(BaseNossoNumero(titulo)));
}

QString TFxBancoSulcredi::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return BaseNossoNumero(titulo) + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoSulcredi::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('/') + c.Conta();
}

QString TFxBancoSulcredi::MontarCodigoBarras(const TFxTitulo& titulo) {
    const QString livre =
        QStringLiteral("01000") + BaseNossoNumero(titulo) + CalcularDigitoVerificador(titulo);
    const QString texto = QStringLiteral("3229") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") + livre;
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoSulcredi::DefineTipoCarteira(const TFxTitulo&) const {
    return Cedente().TipoCarteira == tctSimples ? QStringLiteral("2") : QStringLiteral("1");
}

void TFxBancoSulcredi::GerarRegistroHeader400(int, QStringList&) {
    throw EFxBoleto(
        QStringLiteral("A remessa CNAB 400 não está disponível para o banco Sulcredi: "
                       "gere a remessa em CNAB 240."));
}

void TFxBancoSulcredi::GerarRegistroTransacao400(TFxTitulo&, QStringList& remessa) {
    GerarRegistroHeader400(0, remessa);
}

void TFxBancoSulcredi::GerarRegistroTrailler400(QStringList& remessa) {
    GerarRegistroHeader400(0, remessa);
}

febraban240::Empresa TFxBancoSulcredi::Empresa() const {
    const TFxCedente& c = Cedente();
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    e.documento = c.CNPJCPF();
    e.convenio = c.Convenio.trimmed();
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = DigitoOuZero(c.ContaDigito);
    e.digitoAgenciaConta = c.DigitoVerificadorAgenciaConta.left(1);
    e.nome = c.Nome;
    return e;
}

QString TFxBancoSulcredi::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const febraban240::Empresa e = Empresa();
    const QDateTime agora = FxBoleto().Agora();
    const QString header = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo")), e,
        {QStringLiteral("SULCREDI"), agora, numeroRemessa, fpLayoutVersaoArquivo});
    const QString lote = febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote")), e,
                                                 {fpLayoutVersaoLote, numeroRemessa, agora});
    return header + QStringLiteral("\r\n") + lote;
}

QString TFxBancoSulcredi::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const febraban240::Empresa e = Empresa();

    febraban240::TituloP p;
    const QString base = BaseNossoNumero(titulo);
    p.nossoNumero = base + QString::number(platform::fxutil::Modulo10(base));
    p.carteira = CodigoCaracteristicaTitulo(titulo);
    p.cadastramento = DefineTipoCarteira(titulo);
    p.tipoDocumento = CodigoTipoDocumento();
    p.emissao = QStringLiteral("2");
    p.distribuicao = QStringLiteral("2");
    p.numeroDocumento = titulo.NumeroDocumento;
    p.vencimento = titulo.Vencimento();
    p.valor = titulo.ValorDocumento();
    p.especie = DefineEspecieDoc(titulo);
    p.aceite = titulo.Aceite == atSim;
    p.dataEmissao = titulo.DataDocumento;
    // Interest below a cent of the field's decimals is no interest.
    const double escala = std::pow(10.0, fpCasasDecimaisMoraJuros);
    const bool juros = std::trunc(titulo.ValorMoraJuros * escala) > 0;
    p.codigoJuros = juros ? CodigoMoraJurosRemessa(titulo).trimmed().left(1) : QStringLiteral("3");
    p.juros = juros ? titulo.ValorMoraJuros : 0;
    p.dataJuros = juros ? titulo.DataMoraJuros : 0;
    p.codigoDesconto = CodigoDescontoRemessa(titulo);
    p.dataDesconto = titulo.ValorDesconto > Currency() ? titulo.DataDesconto : 0;
    p.valorDesconto = titulo.ValorDesconto;
    p.valorIOF = titulo.ValorIOF;
    p.valorAbatimento = titulo.ValorAbatimento;
    p.usoEmpresa = titulo.SeuNumero;
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1;
    p.codigoProtesto = protesto ? CodigoTipoPrazoProtesto(titulo) : QStringLiteral("3");
    p.diasProtesto = protesto ? titulo.DiasDeProtesto : 0;
    // Without a write-off date the title is not written off: "2" and zero days.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    p.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    p.diasBaixa = baixa ? static_cast<int>(titulo.DataBaixa - titulo.Vencimento()) : 0;

    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool temAvalista = !SomenteLetrasENumeros(avalista.CNPJCPF).remove(QChar('0')).isEmpty();
    febraban240::Pagador pagador;
    pagador.tipoInscricao = CodigoTipoPagador(titulo).mid(1, 1);
    pagador.documento = sacado.CNPJCPF;
    pagador.nome = sacado.NomeSacado.trimmed();
    pagador.endereco =
        sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento;
    pagador.bairro = sacado.Bairro.trimmed();
    pagador.cep = sacado.CEP;
    pagador.cidade = sacado.Cidade.trimmed();
    pagador.uf = sacado.UF;
    pagador.tipoInscricaoAvalista = temAvalista ? CodigoTipoAvalista(titulo) : QStringLiteral("0");
    pagador.documentoAvalista = temAvalista ? avalista.CNPJCPF : QString();
    pagador.nomeAvalista = avalista.NomeAvalista;

    febraban240::TituloR r;
    if (titulo.PercentualMulta > 0) {
        // A fixed fine is an amount ("1"), a percentage a rate ("2").
        r.codigoMulta = titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
        r.multa = titulo.PercentualMulta;
        // Without a date the fine counts from the day after the due date.
        r.dataMulta = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;
    }

    using enum TipoCampoCnab;
    febraban240::Segmento s{fpNumero, ++fpQtdRegsLote, "P", movimento};
    const QString segP =
        febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e, s, p,
                               {
                                   {106, 1, Fixo, "0", "dígito da agência cobradora"},
                                   {240, 1, Fixo, "1", "uso livre"},
                               });
    s.sequencial = ++fpQtdRegsLote;
    s.segmento = "Q";
    const QString segQ =
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")), s, pagador);
    s.sequencial = ++fpQtdRegsLote;
    s.segmento = "R";
    const QString segR = febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")), s, r);
    ContarTituloLote(titulo);
    return segP + QStringLiteral("\r\n") + segQ + QStringLiteral("\r\n") + segR;
}

// The batch trailer counts its records with the batch header and trailer, as the file trailer
// does, and the titles and their total by collection kind.
QString TFxBancoSulcredi::GerarRegistroTrailler240(const QStringList&) {
    febraban240::Totais totais;
    for (int i = 0; i < 4; ++i) {
        totais.quantidade[i] = fpQtdTitulosLote[i];
        totais.valor[i] = fpVlrTitulosLote[i];
    }
    const int segmentos = fpQtdRegsLote;
    ReiniciarContadores();
    const QString lote = febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote")),
                                                  fpNumero, segmentos + 2, totais);
    const QString arquivo = febraban240::TrailerArquivo(
        Registro(240, QStringLiteral("trailer de arquivo")), fpNumero, segmentos + 4);
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoSulcredi::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString nome = header.Aparado(73, 30);
    const QString documento = SomenteLetrasENumeros(header.Copiar(19, 14)).toUpper();
    const QString convenio = header.Aparado(33, 20);
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.Convenio = convenio;
        c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos.Clear();
    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        if (linha.Copiar(14, 1) == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            const int codigo = CodigoNumerico(linha.Copiar(16, 2), 0);
            t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Copiar(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            t->SetCarteira(linha.Copiar(58, 1));
            if (linha.Copiar(74, 8) != QLatin1String("00000000")) {
                const TDateTime vencimento = linha.Data(74, 76, 78, 4);
                if (vencimento > 0) {
                    t->SetVencimento(vencimento);
                }
            }
            t->SetValorDocumento(linha.Valor(82, 15));
            t->SetNossoNumero(linha.Copiar(42, 11));
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo.trimmed().isEmpty()) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                    t->OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
            }
            if (t->NumeroDocumento.trimmed().isEmpty()) {
                t->NumeroDocumento = t->NossoNumero();
            }
            continue;
        }
        // A U before any T has no title to go to.
        if (t == nullptr) {
            continue;
        }
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
        t->ValorDesconto = linha.Valor(33, 15);
        t->ValorAbatimento = linha.Valor(48, 15);
        t->ValorIOF = linha.Valor(63, 15);
        t->ValorRecebido = linha.Valor(78, 15);
        t->ValorOutrasDespesas = linha.Valor(108, 15);
        t->ValorOutrosCreditos = linha.Valor(123, 15);
        if (linha.Copiar(138, 8) != QLatin1String("00000000")) {
            t->DataOcorrencia = linha.Data(138, 140, 142, 4);
        }
        if (linha.Copiar(146, 8) != QLatin1String("00000000")) {
            t->DataCredito = linha.Data(146, 148, 150, 4);
        }
    }
}

TabelaBeneficiarioRetorno TFxBancoSulcredi::BeneficiarioRetorno(const QStringList& retorno) {
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        return BeneficiarioRetornoPadrao400(retorno);
    }
    // CNAB 240: the file header's CNPJ/CPF (19-32) in the bank's words, and the agreement
    // (33-52).
    TabelaBeneficiarioRetorno t = BeneficiarioSemConta240(retorno);
    t.Definir(DocumentoInvalidoHeader240());
    return t;
}

}  // namespace banking
