// CNAB 240 remittance and return of the Banco do Brasil layout: file and batch headers,
// segments P, Q, R and (for titles sent by e-mail) S, the trailers of the base class (which
// count the records and the titles by collection kind) and the reading of segments T and U.
#include "banking/bancobrasil/core/campos_brasil.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using namespace bancobrasil;
using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// A check digit field of one position: the digit, or "0" without one.
QString DigitoOuZero(const QString& digito) {
    const QString d = digito.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : d.left(1);
}

QString CodigoEspecie240(const QString& especie) {
    static const char* const kSiglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                          "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                          "RC",  "FAT", "ND",  "AP", "ME",  "PC"};
    const QString e = especie.trimmed();
    for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
        if (e == QLatin1String(kSiglas[i])) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    // A species already given as its code goes as it is; any other is "99" (others): the
    // field is numeric.
    bool ok = false;
    const int n = e.toInt(&ok);
    return ok && n > 0 && n <= 99 ? CodigoDoisDigitos(n) : QStringLiteral("99");
}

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
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaCancelarDesconto:
            return QStringLiteral("08");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("10");
        case toRemessaAlterarNomeEnderecoSacado:
            return QStringLiteral("12");
        case toRemessaDispensarJuros:
            return QStringLiteral("31");
        default:
            return QStringLiteral("01");
    }
}

QString TipoInscricaoCedente(const TFxCedente& c) {
    return c.TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

QString DataOito(TDateTime data) {
    return data > 0 ? FormatarDataCnab(data, QStringLiteral("ddmmyyyy"))
                    : QStringLiteral("00000000");
}

}  // namespace

int TFxBancoBrasil::VersaoArquivo240() const {
    switch (fpLayoutVersaoArquivo) {
        case 30:
        case 40:
        case 80:
        case 82:
        case 83:
        case 84:
        case 87:
            return fpLayoutVersaoArquivo;
        default:
            return 30;
    }
}

int TFxBancoBrasil::VersaoLote240() const {
    switch (VersaoArquivo240()) {
        case 40:
            return 30;
        case 80:
            return 40;
        case 82:
            return 41;
        case 83:
            return 42;
        case 84:
            return 43;
        case 87:
            return 45;
        default:
            return 20;
    }
}

QString TFxBancoBrasil::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString carteira =
        boleto.ListadeBoletos.Count() > 0 ? boleto.ListadeBoletos[0].Carteira() : QString();
    const QString tipo = TipoInscricaoCedente(c);
    const QString documento = Documento(c.CNPJCPF());
    const QString variacao = c.Modalidade.trimmed();
    const int versao = VersaoArquivo240();
    using enum TipoCampoCnab;
    const QString arquivo =
        Registro(240, QStringLiteral("header de arquivo CNAB 240"))
            .Montar({
                {1, 3, Num, fpNumero, "número do banco"},
                {4, 4, Fixo, "0000", "lote"},
                {8, 1, Fixo, "0", "tipo de registro"},
                {9, 9, Brancos},
                {18, 1, Fixo, tipo, "tipo de inscrição"},
                {19, 14, Inscricao, documento, "CNPJ/CPF do cedente"},
                {33, 9, Num, c.Convenio.trimmed(), "convênio"},
                {42, 4, Fixo, "0014", "cobrança cedente"},
                {46, 2, Num, Ultimos(carteira, 2, "carteira"), "carteira"},
                {48, 3, Num, variacao, "variação da carteira"},
                {51, 2, Brancos},
                {53, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                {58, 1, Alfa, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {59, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {71, 1, Alfa, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {72, 1, Brancos},
                {73, 30, Alfa, c.Nome, "nome do cedente"},
                {103, 30, Alfa, fpNome, "nome do banco"},
                {133, 10, Brancos},
                {143, 1, Fixo, "1", "código remessa"},
                {144, 8, Fixo, agora.toString(QStringLiteral("ddMMyyyy")), "data de geração"},
                {152, 6, Fixo, agora.toString(QStringLiteral("HHmmss")), "hora de geração"},
                {158, 6, Num, numeroRemessa, "número da remessa"},
                {164, 3, Num, versao, "versão do leiaute"},
                {167, 5, Zeros},
                {172, 20, Brancos},
                {192, 20, Zeros},
                {212, 11, Brancos},
                {223, 3, Fixo, versao == 30 ? "CSP" : "   ", "uso do banco"},
                {226, 3, Fixo, versao == 30 ? "000" : "   ", "uso do banco"},
                {229, 12, Brancos},
            });
    const QString lote =
        Registro(240, QStringLiteral("header de lote CNAB 240"))
            .Montar({
                {1, 3, Num, fpNumero, "número do banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "1", "tipo de registro"},
                {9, 1, Fixo, "R", "operação"},
                {10, 2, Fixo, "01", "serviço"},
                {12, 2, Brancos},
                {14, 3, Num, VersaoLote240(), "versão do lote"},
                {17, 1, Brancos},
                {18, 1, Fixo, tipo, "tipo de inscrição"},
                {19, 15, Inscricao, documento, "CNPJ/CPF do cedente"},
                {34, 9, Num, c.Convenio.trimmed(), "convênio"},
                {43, 4, Fixo, "0014", "cobrança cedente"},
                {47, 2, Num, Ultimos(carteira, 2, "carteira"), "carteira"},
                {49, 3, Num, variacao, "variação da carteira"},
                {52, 2, Fixo, boleto.Homologacao ? "TS" : "  ", "remessa de teste"},
                {54, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                {59, 1, Alfa, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {60, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {72, 1, Alfa, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {73, 1, Brancos},
                {74, 30, Alfa, c.Nome, "nome do cedente"},
                {104, 80, Brancos},
                {184, 8, Num, numeroRemessa, "número da remessa"},
                {192, 8, Fixo, agora.toString(QStringLiteral("ddMMyyyy")), "data de gravação"},
                {200, 8, Zeros},
                {208, 33, Brancos},
            });
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TFxBancoBrasil::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // 1. Nosso número: zeros for a number the bank gives.
    const std::int64_t carteira = InteiroOuZero(titulo.Carteira());
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 ||
                                 carteira == 17 || carteira == 31 || carteira == 51;
    QString nossoNumero;
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite &&
        InteiroOuZero(titulo.NossoNumero()) == 0) {
        nossoNumero = QString(20, QChar('0'));
    } else {
        nossoNumero = ComporNossoNumero(titulo);
        if (Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
            nossoNumero = nossoNumero.mid(3);
        }
        const int tamanho =
            CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
        const auto l = c.Convenio.size();
        if (!(l == 7 || (l == 6 && tamanho == 17))) {
            nossoNumero += CalcularDigitoVerificador(titulo);
        }
    }
    if (nossoNumero.size() > 20) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número excede 20 posições: %1").arg(nossoNumero));
    }

    const QString movimento = Movimento240(titulo.OcorrenciaOriginal.Tipo);
    const bool email = titulo.CarteiraEnvio == tceBancoEmail;

    // 5. Issue and distribution.
    QString emissao;
    switch (c.ResponEmissao) {
        case tbBancoEmite:
            emissao = email ? QStringLiteral("13") : QStringLiteral("11");
            break;
        case tbBancoReemite:
            emissao = email ? QStringLiteral("43") : QStringLiteral("41");
            break;
        case tbBancoNaoReemite:
            emissao = QStringLiteral("52");
            break;
        default:
            emissao = QStringLiteral("22");
            break;
    }

    // 6. Collection code.
    QString cobranca;
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            cobranca = QStringLiteral("2");
            break;
        case tcCaucionada:
            cobranca = QStringLiteral("3");
            break;
        case tcDescontada:
            cobranca = QStringLiteral("4");
            break;
        case tcVendor:
            cobranca = QStringLiteral("5");
            break;
        case tcDiretaEspecial:
            cobranca = QStringLiteral("7");
            break;
        default:
            cobranca = QStringLiteral("1");
            break;
    }
    const bool mantem = ((carteira == 11 || carteira == 12) && cobranca == QLatin1String("1")) ||
                        ((carteira == 11 || carteira == 17) &&
                         (cobranca == QLatin1String("2") || cobranca == QLatin1String("3") ||
                          cobranca == QLatin1String("4"))) ||
                        carteira == 31 || carteira == 51;
    if (!mantem) {
        cobranca = QStringLiteral("7");
    }

    // 7. Interest: the title's code, or the one its amount implies (the title is not changed).
    const bool comJuros = titulo.ValorMoraJuros > 0;
    const QString codigoMora = titulo.CodigoMora().trimmed().isEmpty()
                                   ? (comJuros ? QStringLiteral("1") : QStringLiteral("3"))
                                   : titulo.CodigoMora().trimmed().left(1);
    const QString dataJuros =
        comJuros && titulo.DataMoraJuros > 0 ? DataOito(titulo.DataMoraJuros) : DataOito(0);

    // 8. Discounts. A second or third discount without an amount says "no discount".
    const bool comDesconto = titulo.ValorDesconto > Currency();
    QString codigoDesconto;
    QString dataDesconto = DataOito(0);
    if (comDesconto && titulo.DataDesconto > 0) {
        codigoDesconto = titulo.TipoDesconto == tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                             : QStringLiteral("1");
        dataDesconto = DataOito(titulo.DataDesconto);
    } else {
        codigoDesconto = comDesconto ? QStringLiteral("3") : QStringLiteral("0");
    }
    const bool comDesconto2 = titulo.ValorDesconto2 > Currency();
    const bool comDesconto3 = titulo.ValorDesconto3 > Currency();
    const QString dataDesconto2 = comDesconto2 && titulo.DataDesconto2 > titulo.DataDesconto
                                      ? DataOito(titulo.DataDesconto2)
                                      : DataOito(0);
    const QString dataDesconto3 = comDesconto3 && titulo.DataDesconto3 > titulo.DataDesconto2
                                      ? DataOito(titulo.DataDesconto3)
                                      : DataOito(0);

    // 9. Protest or negativação.
    QString codigoProtesto;
    int diasProtesto = titulo.DiasDeProtesto;
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            codigoProtesto = QStringLiteral("1");
            break;
        case cnProtestarUteis:
            codigoProtesto = QStringLiteral("2");
            break;
        case cnNaoProtestar:
            codigoProtesto = QStringLiteral("3");
            diasProtesto = 0;
            break;
        case cnNegativar:
            codigoProtesto = QStringLiteral("8");
            diasProtesto = titulo.DiasDeNegativacao;
            break;
        default:
            codigoProtesto =
                titulo.TipoDiasProtesto == diCorridos ? QStringLiteral("1") : QStringLiteral("2");
            break;
    }
    if (diasProtesto <= 0) {
        codigoProtesto = QStringLiteral("3");
        diasProtesto = 0;
    }

    // 10. Days for the write-off.
    QString diasBaixa = QStringLiteral("   ");
    if (movimento == QLatin1String("01")) {
        const TDateTime limite = std::max(titulo.DataLimitePagto, titulo.DataBaixa);
        diasBaixa = limite > titulo.Vencimento()
                        ? layout::Num(DiasEntre(limite, titulo.Vencimento()), 3, "dias para baixa")
                        : QStringLiteral("000");
    }

    const QString mensagem = titulo.Mensagem.value(0);
    const bool comMulta = titulo.PercentualMulta > 0;

    using enum TipoCampoCnab;
    const QString banco = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00013");

    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 8, Fixo, banco, "banco, lote e registro"},
                {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                {23, 1, Alfa, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {24, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {36, 1, Alfa, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {37, 1, Brancos},
                {38, 20, Alfa, nossoNumero, "nosso número"},
                {58, 1, Fixo, cobranca, "carteira"},
                {59, 1, Fixo, "1", "forma de cadastramento"},
                {60, 1, Fixo, CodigoTipoDocumento(), "tipo de documento"},
                {61, 2, Fixo, emissao, "emissão e distribuição"},
                {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 5, Zeros},
                {106, 1, Brancos},
                {107, 2, Fixo, CodigoEspecie240(titulo.EspecieDoc), "espécie do título"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {118, 1, Num, codigoMora, "código de juros"},
                {119, 8, Fixo, dataJuros, "data de juros"},
                {127, 15, Fixo, layout::Escalado(comJuros ? titulo.ValorMoraJuros : 0, 15, "juros"),
                 "juros"},
                {142, 1, Fixo, codigoDesconto, "código do desconto"},
                {143, 8, Fixo, dataDesconto, "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {221, 1, Fixo, codigoProtesto, "código de protesto"},
                {222, 2, Num, diasProtesto, "dias de protesto"},
                {224, 1, Fixo, "0", "código de baixa"},
                {225, 3, Fixo, diasBaixa, "dias para baixa"},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Zeros},
                {240, 1, Brancos},
            });

    const bool avalistaDocumento = !avalista.CNPJCPF.trimmed().isEmpty();
    const QString tipoAvalista = !avalistaDocumento                 ? QStringLiteral("0")
                                 : avalista.TipoPessoa == pJuridica ? QStringLiteral("2")
                                                                    : QStringLiteral("1");
    const QString q =
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 8, Fixo, banco, "banco, lote e registro"},
                {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                {14, 1, Fixo, "Q", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Fixo, sacado.TipoPessoa == pJuridica ? "2" : "1", "tipo de inscrição"},
                {19, 15, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {74, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do sacado"},
                {114, 15, Alfa, sacado.Bairro, "bairro do sacado"},
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {137, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {152, 2, Alfa, sacado.UF, "UF do sacado"},
                {154, 1, Fixo, tipoAvalista, "tipo de inscrição do avalista"},
                {155, 15, Inscricao, Documento(avalista.CNPJCPF), "CNPJ/CPF do avalista"},
                {170, 40, Alfa, avalista.NomeAvalista, "nome do avalista"},
                {210, 3, Zeros},
                {213, 28, Brancos},
            });

    const QString r =
        Registro(240, QStringLiteral("segmento R"))
            .Montar({
                {1, 8, Fixo, banco, "banco, lote e registro"},
                {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                {14, 1, Fixo, "R", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Fixo, comDesconto2 ? codigoDesconto : QStringLiteral("0"),
                 "código do desconto 2"},
                {19, 8, Fixo, dataDesconto2, "data do desconto 2"},
                {27, 15, Valor, titulo.ValorDesconto2, "valor do desconto 2"},
                {42, 1, Fixo, comDesconto3 ? codigoDesconto : QStringLiteral("0"),
                 "código do desconto 3"},
                {43, 8, Fixo, dataDesconto3, "data do desconto 3"},
                {51, 15, Valor, titulo.ValorDesconto3, "valor do desconto 3"},
                {66, 1, Fixo,
                 !comMulta               ? "0"
                 : titulo.MultaValorFixo ? "1"
                                         : "2",
                 "código da multa"},
                {67, 8, Fixo, comMulta ? DataOito(titulo.DataMulta) : DataOito(0), "data da multa"},
                {75, 15, Fixo, layout::Escalado(comMulta ? titulo.PercentualMulta : 0, 15, "multa"),
                 "multa"},
                {90, 10, Brancos},
                {100, 40, Alfa, mensagem, "mensagem"},
                {140, 60, Brancos},
                {200, 8, Zeros},
                {208, 24, Zeros},
                {232, 9, Brancos},
            });
    QString registros = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
    if (email) {
        registros +=
            QStringLiteral("\r\n") + Registro(240, QStringLiteral("segmento S"))
                                         .Montar({
                                             {1, 8, Fixo, banco, "banco, lote e registro"},
                                             {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                                             {14, 1, Fixo, "S", "segmento"},
                                             {15, 1, Brancos},
                                             {16, 2, Fixo, movimento, "movimento"},
                                             {18, 1, Fixo, "8", "tipo de impressão"},
                                             {19, 2, Zeros},
                                             {21, 140, Livre, sacado.Email, "e-mail do sacado"},
                                             {161, 2, Zeros},
                                             {163, 78, Brancos},
                                         });
    }
    ContarTituloLote(titulo);
    return registros;
}

QString TFxBancoBrasil::ExtrairNossoNumeroRetorno(const QString& texto) const {
    const LinhaRetorno linha(texto, 0, 2000);
    const auto v = Cedente().Convenio.size();
    if (v == 6 && linha.Aparado(38, 20).size() == 17) {
        return linha.Copiar(38, 17);
    }
    if (v <= 4) {
        return linha.Copiar(42, 7);
    }
    if (v <= 6) {
        return linha.Copiar(44, 5);
    }
    if (v == 7) {
        return linha.Copiar(45, 10);
    }
    return linha.Copiar(38, 20);
}

void TFxBancoBrasil::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const bool cpf = header.Copiar(18, 1) == QLatin1String("1");
    const QString documento = Documento(cpf ? header.Copiar(22, 11) : header.Copiar(19, 14));
    QString convenio = header.Aparado(33, 9);
    while (convenio.size() > 1 && convenio.startsWith(QChar('0'))) {
        convenio.remove(0, 1);
    }
    ValidarDadosRetorno(QString(), QString(), documento, false);

    boleto.DataArquivo = header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 4) : 0;
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.Nome = header.Aparado(73, 30);
        c.SetCNPJCPF(documento);
        c.Convenio = convenio;
        c.SetAgencia(header.Aparado(53, 5));
        c.AgenciaDigito = header.Copiar(58, 1);
        c.SetConta(header.Aparado(59, 12));
        c.ContaDigito = header.Copiar(71, 1);
    }

    boleto.ListadeBoletos.Clear();
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    struct Leitura {
        int& tamanho;
        ~Leitura() { tamanho = 0; }
    } leitura{tamanhoLeitura_};
    fpTamanhoMaximoNossoNum = 20;
    tamanhoLeitura_ = 20;

    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Copiar(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            t->SetCarteira(linha.Copiar(58, 1));
            if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(74, 4);
                if (v > 0) {
                    t->SetVencimento(v);
                }
            }
            t->SetValorDocumento(linha.Valor(82, 15));
            t->SetNossoNumero(ExtrairNossoNumeroRetorno(linha.Texto()));
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString codigo = linha.Copiar(pos, 2);
                if (codigo.trimmed().isEmpty()) {
                    continue;
                }
                int n = 0;
                if (codigo.at(0) == QChar('A') && codigo.at(1).isDigit() &&
                    codigo.at(1) != QChar('0')) {
                    n = 100 + codigo.at(1).digitValue();
                } else {
                    n = CodigoNumerico(codigo, 0);
                }
                t->MotivoRejeicaoComando.append(codigo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, n));
            }
        } else if (segmento == QLatin1String("U") && t != nullptr) {
            // Lines before the first segment T have no title to complete: they are skipped.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->CodigoLiquidacao = linha.Copiar(16, 2);
            t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
            t->ValorDesconto = linha.Valor(33, 15);
            t->ValorAbatimento = linha.Valor(48, 15);
            t->ValorIOF = linha.Valor(63, 15);
            t->ValorPago = linha.Valor(78, 15);
            t->ValorRecebido = linha.Valor(93, 15);
            t->ValorOutrasDespesas = linha.Valor(108, 15);
            t->ValorOutrosCreditos = linha.Valor(123, 15);
            if (linha.Inteiro(138, 8, 0) > 0 || linha.Estrita()) {
                t->DataOcorrencia = linha.Data(138, 4);
            }
            if (linha.Inteiro(146, 8, 0) > 0) {
                t->DataCredito = linha.Data(146, 4);
            }
        }
    }
}

}  // namespace banking
