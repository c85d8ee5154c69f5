#include "banking/boleto_dm/store/configurar_boleto.h"

#include <QDir>
#include <QRegularExpression>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_boleto_fc_class.h"
#include "banking/boleto/core/fx_tipo_cobranca.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/formatadores.h"

namespace banking {

using platform::base::Currency;

namespace {

QString Texto(const TCamposRegistro& c, const char* campo) {
    return c(QString::fromLatin1(campo)).toString();
}

Currency Valor(const TCamposRegistro& c, const char* campo) {
    const QVariant v = c(QString::fromLatin1(campo));
    if (v.isNull()) {
        return Currency();
    }
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) {
        return v.value<Currency>();
    }
    return Currency::FromDoubleBankers(v.toDouble());
}

}  // namespace

TCamposRegistro CamposDe(const platform::db::Query& consulta) {
    return [&consulta](const QString& campo) { return consulta.FieldByName(campo).Value(); };
}

TCamposRegistro CamposDe(const platform::db::MemoryTable& tabela) {
    return [&tabela](const QString& campo) { return tabela.Value(campo); };
}

void ConfigurarBoleto(TFxBoleto& boleto, TFxBoletoFCClass& impressao, bool temConfig,
                      const TCamposRegistro& Config, const QString& pastaPrograma,
                      const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    framework::TConsultaComConexao empresa(std::move(conexao));
    empresa.Conexao().Open();
    empresa->Open(QStringLiteral("select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // What is missing is named after the general text, so that the user knows where to go.
    QStringList faltam;
    if (empresa->Eof()) {
        faltam << kFaltaEmpresaBoleto;
    }
    if (!temConfig) {
        faltam << kFaltaConfiguracaoBoleto;
    } else {
        QStringList campos;
        const std::pair<const char*, const char*> obrigatorios[] = {
            {"ID_BANCO", "banco"}, {"AGENCIA", "agência"}, {"CONTA", "conta"}};
        for (const auto& [campo, nome] : obrigatorios) {
            if (Texto(Config, campo).trimmed().isEmpty()) {
                campos << QString::fromUtf8(nome);
            }
        }
        if (!campos.isEmpty()) {
            faltam << kFaltaCamposBoleto.arg(campos.join(QStringLiteral(", ")));
        }
    }
    if (!faltam.isEmpty()) {
        throw framework::EInvalidOpException(kConfiraEmpresaBoleto + QLatin1Char(' ') +
                                             faltam.join(QLatin1Char(' ')));
    }
    const QString nomeBanco = Texto(Config, "ID_BANCO");
    const std::optional<TFxTipoCobranca> tipo = TipoCobrancaPorNome(nomeBanco);
    if (!tipo) {
        throw EFxBoleto(QStringLiteral("Banco do boleto desconhecido: ") + nomeBanco);
    }
    boleto.SetFxBoletoFC(&impressao);
    const QVariant layout = Config(QStringLiteral("LAYOUT_CNAB"));
    const int cnab = layout.isNull() ? 0 : layout.toInt();
    if (cnab == 0) {
        boleto.LayoutRemessa = c400;
    } else if (cnab == 1) {
        boleto.LayoutRemessa = c240;
    }
    boleto.Banco().SetTipoCobranca(*tipo);
    boleto.DirArqRetorno = Texto(Config, "DIR_ARQ_RETORNO");
    boleto.DirArqRemessa = Texto(Config, "DIR_ARQ_REMESSA");
    TFxCedente& c = boleto.Cedente();
    c.SetTipoInscricao(pJuridica);
    c.ResponEmissao = tbCliEmite;
    c.CaracTitulo = tcSimples;
    c.SetAgencia(Texto(Config, "AGENCIA").trimmed());
    c.AgenciaDigito = Texto(Config, "AGENCIA_DIGITO").trimmed();
    c.SetConta(Texto(Config, "CONTA").trimmed());
    c.ContaDigito = Texto(Config, "CONTA_DIGITO").trimmed();
    c.Convenio = Texto(Config, "CONVENIO").trimmed();
    c.Modalidade = Texto(Config, "MODALIDADE").trimmed();
    c.CodigoCedente = Texto(Config, "CODIGO_CEDENTE").trimmed();
    const TCamposRegistro e = CamposDe(empresa.Consulta());
    c.Nome = Texto(e, "EMP_RAZAOSOCIAL").trimmed();
    c.SetCNPJCPF(Texto(e, "EMP_CNPJCPF").trimmed());
    c.Logradouro = Texto(e, "EMP_ENDERECO").trimmed();
    c.NumeroRes = Texto(e, "EMP_NUMERO").trimmed();
    c.Complemento = Texto(e, "EMP_COMPLEMENTO").trimmed();
    c.Bairro = Texto(e, "EMP_BAIRRO").trimmed();
    c.Cidade = Texto(e, "EMP_CIDADE").trimmed();
    c.UF = Texto(e, "EMP_UF").trimmed();
    c.CEP = Texto(e, "EMP_CEP").trimmed();
    c.Telefone = Texto(e, "EMP_FONE").trimmed();
    impressao.SetDirLogo(QDir(pastaPrograma).filePath(QStringLiteral("Recursos/Boleto/Logos")));
}

void AplicarJurosTitulo(TFxTitulo& titulo, Currency percentualJuros, Currency valor) {
    if (percentualJuros > Currency()) {
        titulo.ValorMoraJuros = percentualJuros.ToDouble() * valor.ToDouble() / 100;
        titulo.CodigoMoraJuros = cjValorMensal;
        titulo.DataMoraJuros = titulo.Vencimento();
    } else {
        titulo.ValorMoraJuros = 0;
        titulo.CodigoMoraJuros = cjIsento;
        titulo.DataMoraJuros = 0;
    }
}

TFxTitulo& AdicionarTituloEmissao(TFxBoleto& boleto, const TCamposRegistro& Dados,
                                  const TCamposRegistro& Config, Currency Valor_, bool EmLote) {
    TFxTitulo& t = *boleto.CriarTituloNaLista();
    const QDateTime agora = boleto.Agora();
    t.DataDocumento = platform::base::DateToTDateTime(agora.date());
    t.EspecieDoc.clear();
    t.Aceite = atNao;
    t.DataProcessamento = platform::base::DateTimeToTDateTime(agora);
    const QVariant vencimento = Dados(QStringLiteral("REC_DTVENCIMENTO"));
    t.SetVencimento(vencimento.isNull() ? 0 : platform::base::DateToTDateTime(vencimento.toDate()));
    t.SetCarteira(Texto(Config, "CARTEIRA"));
    t.SetNossoNumero(Texto(Dados, "REC_IDRECEBER"));
    t.NumeroDocumento = Texto(Dados, "REC_NUMDOCUMENTO");
    t.SetValorDocumento(Valor_);
    t.ValorAbatimento = Currency();
    AplicarJurosTitulo(t, Valor(Config, "PERCENTUAL_JUROS"), Valor_);
    t.PercentualMulta = Valor(Config, "PERCENTUAL_MULTA").ToDouble();
    const QString mensagem = Texto(Config, "MENSAGEM");
    if (EmLote) {
        t.Mensagem = mensagem.isEmpty()
                         ? QStringList()
                         : mensagem.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        t.Instrucao1 = Texto(Config, "INSTRUCAO1");
        t.Instrucao2 = Texto(Config, "INSTRUCAO2");
        t.Sacado.CNPJCPF = platform::fxutil::FormatarCPFouCNPJ(Texto(Dados, "REC_CLICNPJCPF"));
    } else {
        t.Mensagem << mensagem << Texto(Config, "INSTRUCAO1") << Texto(Config, "INSTRUCAO2");
        t.Sacado.CNPJCPF = Texto(Dados, "REC_CLICNPJCPF");
    }
    t.Sacado.NomeSacado = Texto(Dados, "REC_CLIRAZAOSOCIAL");
    t.Sacado.Logradouro = Texto(Dados, "CLI_ENDERECO");
    t.Sacado.Numero = Texto(Dados, "CLI_ENDNUMERO");
    t.Sacado.Bairro = Texto(Dados, "CLI_ENDBAIRRO");
    t.Sacado.Cidade = Texto(Dados, "CLI_ENDCIDADE");
    t.Sacado.UF = Texto(Dados, "CLI_ENDUF");
    t.Sacado.CEP = Texto(Dados, "CLI_ENDCEP");
    const QString local = Texto(Config, "LOCAL_DE_PAGAMENTO");
    t.LocalPagamento =
        local.trimmed().isEmpty() ? QStringLiteral("QUALQUER AGENCIA BANCARIA") : local;
    t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    return t;
}

}  // namespace banking
