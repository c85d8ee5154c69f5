// Original layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (detail and informative record) and return, occurrence and reason tables.
#include "banking/original/core/fx_banco_original.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_rejeicao400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

constexpr Ocorrencia kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {5, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    // 19 confirms a protest order, 20 its withdrawal.
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20 - Motivo 20"},
    {22, toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar,
     "24-Confirma recebimento de ordem de não protestar"},
    {40, toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

QString Especie(const QString& especie) {
    struct Sigla {
        const char* sigla;
        const char* codigo;
    };
    static const Sigla kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                                      {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};
    for (const Sigla& s : kEspecies) {
        if (especie == QLatin1String(s.sigla)) {
            return QString::fromLatin1(s.codigo);
        }
    }
    return QStringLiteral("99");
}

QString EspecieLida(int codigo) {
    switch (codigo) {
        case 1:
            return QStringLiteral("DM");
        case 2:
            return QStringLiteral("NP");
        case 3:
            return QStringLiteral("CH");
        case 4:
            return QStringLiteral("LC");
        case 5:
            return QStringLiteral("RC");
        case 8:
            return QStringLiteral("AS");
        case 12:
            return QStringLiteral("DS");
        case 31:
            return QStringLiteral("CC");
        case 99:
            return QStringLiteral("Outros");
        default:
            return QString();
    }
}

}  // namespace

TFxBancoOriginal::TFxBancoOriginal(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("ORIGINAL");
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

void RegistrarLayoutOriginal() {
    RegistrarLayout(cobBancoOriginal,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoOriginal>(dono); });
}

QString TFxBancoOriginal::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

QString TFxBancoOriginal::CodigoEmpresa() const {
    const TFxCedente& c = Cedente();
    return QStringLiteral("090") + CampoNumerico(c.Agencia().trimmed(), 4, "agência") +
           CampoNumerico(c.AgenciaDigito.trimmed(), 1, "dígito da agência") +
           CampoNumerico(c.Operacao.trimmed(), 7, "operação");
}

QString TFxBancoOriginal::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString texto = Cedente().Agencia() + titulo.Carteira() +
                          CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    // Non-digits would enter the digit as character codes.
    if (!SoDigitos(texto)) {
        throw EFxBoleto(
            QStringLiteral(
                "Os campos agência e carteira do nosso número aceitam apenas dígitos: %1")
                .arg(texto));
    }
    return QString::number(platform::fxutil::Modulo10(texto));
}

QString TFxBancoOriginal::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + titulo.Carteira() + QChar('/') +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoOriginal::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoOriginal::MontarCodigoBarras(const TFxTitulo& titulo) {
    if (SomenteNumeros(titulo.NossoNumero()).toLongLong() == 0) {
        throw EFxBoleto(QStringLiteral("Banco ") + fpNome +
                        QStringLiteral(":: Nosso Número não Informado"));
    }
    const TFxCedente& c = Cedente();
    const QString texto =
        CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
        MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
        CampoNumerico(titulo.Carteira().trimmed(), 3, "carteira do código de barras") +
        // The operation fills its 7 positions; a longer one is refused, never cut.
        CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número do código de barras") +
        CalcularDigitoVerificador(titulo);
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoOriginal::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Alfa, CodigoEmpresa(), "código da empresa"},
                           {47, 30, Alfa, Cedente().Nome, "nome da empresa"},
                           {77, 3, Fixo, "212", "banco"},
                           {80, 15, Alfa, QStringLiteral("BANCO ORIGINAL"), "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoOriginal::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // Every record goes as an entry ("01"): another command would reach the bank as one.
    if (titulo.OcorrenciaOriginal.Tipo != toRemessaRegistrar) {
        throw EFxBoleto(QStringLiteral("O banco Original não aceita a ocorrência de remessa %1: "
                                       "apenas entrada.")
                            .arg(NomeTipoOcorrencia(titulo.OcorrenciaOriginal.Tipo)));
    }
    // A fixed fine is an amount ("1"), a percentage a rate ("2").
    const bool multa = titulo.PercentualMulta > 0;
    const QString codigoMulta = !multa                  ? QStringLiteral("0")
                                : titulo.MultaValorFixo ? QStringLiteral("1")
                                                        : QStringLiteral("2");
    const int diasProtesto = titulo.DiasDeProtesto > 0 ? titulo.DiasDeProtesto
                             : titulo.DataProtesto() > 0
                                 ? static_cast<int>(titulo.DataProtesto() - titulo.Vencimento())
                                 : 0;
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 20, Alfa, CodigoEmpresa(), "código da empresa"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 10, Num, SomenteNumeros(titulo.NossoNumero()), "nosso número"},
                {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
                {74, 16, Brancos},
                {90, 1, Fixo, codigoMulta, "código da multa"},
                {91, 13, Fixo, layout::Escalado(multa ? titulo.PercentualMulta : 0, 13, "multa"),
                 "multa"},
                {104, 2, Fixo, multa ? "01" : "00", "indicador de multa"},
                {106, 2, Brancos},
                {108, 1, Fixo, bancoEmite ? "1" : "D", "emissão"},
                {109, 2, Fixo, "01", "código de ocorrência"},
                {111, 10, Alfa, titulo.SeuNumero, "seu número"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "212", "banco"},
                {143, 5, Zeros},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, diasProtesto > 0 ? "00" : "10", "primeira instrução"},
                {159, 2, Fixo, "00", "segunda instrução"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Zeros},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 30, Alfa, sacado.NomeSacado, "nome do pagador"},
                {265, 10, Brancos},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 40, Brancos},
                {392, 2, Num, diasProtesto > 0 ? diasProtesto : 0, "dias de protesto"},
                {394, 1, Fixo, "0", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    const QStringList& info = titulo.Informativo;
    if (info.isEmpty()) {
        return;
    }
    remessa.append(
        Registro(400, QStringLiteral("informativo (tipo 2)"))
            .Montar({
                {1, 2, Fixo, "20", "tipo de registro"},
                {3, 69, Alfa, info.value(0), "informativo 1"},
                {72, 69, Alfa, info.value(1), "informativo 2"},
                {141, 69, Alfa, info.value(2), "informativo 3"},
                {210, 69, Alfa, info.value(3), "informativo 4"},
                {279, 69, Alfa, info.value(4), "informativo 5"},
                {348, 47, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoOriginal::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

QString TFxBancoOriginal::GerarRegistroHeader240(int) {
    RecusarRemessa240(QStringLiteral("Original"));
}

QString TFxBancoOriginal::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Original"));
}

QString TFxBancoOriginal::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(QStringLiteral("Original"));
}

void TFxBancoOriginal::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (retorno.size() > 2) {
        if (boleto.LeCedenteRetorno) {
            // The beneficiary comes from the file only when asked.
            c.Nome = header.Aparado(47, 30);
            c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
            c.Operacao = primeiro.Aparado(26, 12);
        } else {
            if (primeiro.Aparado(18, 20) != CodigoEmpresa()) {
                throw EFxBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
            }
            ValidarDadosRetorno(QString(), QString(), layout::Documento(primeiro.Copiar(4, 14)));
        }
    }
    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->NumeroDocumento = linha.Copiar(38, 25);
        const QString nossoNumero = linha.Copiar(63, fpTamanhoMaximoNossoNum);
        if (!SoDigitos(nossoNumero)) {
            linha.Falhar(63, fpTamanhoMaximoNossoNum, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->SetCarteira(linha.Copiar(83, 3));
        const QString carac = linha.Copiar(108, 1);
        if (!SoDigitos(carac)) {
            linha.Falhar(108, 1, QStringLiteral("característica do título não numérica"));
        }
        switch (carac.toInt()) {
            case 1:
                t->CaracTitulo = tcSimples;
                break;
            case 2:
                t->CaracTitulo = tcVinculada;
                break;
            case 3:
                t->CaracTitulo = tcCaucionada;
                break;
            case 4:
                t->CaracTitulo = tcDescontada;
                break;
            default:
                break;
        }
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        t->SeuNumero = linha.Copiar(117, 10);
        if (linha.Inteiro(147, 6, 0) > 0) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->EspecieDoc = EspecieLida(static_cast<int>(linha.Inteiro(174, 2, 0)));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        const TFxTipoOcorrencia tipo = t->OcorrenciaOriginal.Tipo;
        if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
            tipo == toRetornoRegistroRecusado) {
            for (int pos = 378; pos <= 382; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo == QLatin1String("00")) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(tipo, motivo));
            }
        }
        if (linha.Inteiro(386, 6, 0) > 0) {
            t->DataCredito = linha.Data(386, 2);
        }
    }
}

TFxTipoOcorrencia TFxBancoOriginal::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toRetornoOutrasOcorrencias;
}

QString TFxBancoOriginal::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return QString::fromUtf8(o.texto);
        }
    }
    // A kind without a code of the bank has no text of another occurrence.
    return QString();
}

QString TFxBancoOriginal::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    return MotivoRejeicao400(tipo, codMotivo);
}

}  // namespace banking
